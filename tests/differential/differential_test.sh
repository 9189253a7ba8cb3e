#!/usr/bin/env bash
# The differential finds a planted difference: a build whose report is one
# line longer, or whose rendering of one number differs in its digits, fails
# it with the seed and the first differing line; one whose stops end with
# other exit codes, its bytes alike, fails it with both codes; the native
# build against itself passes.
#
#   differential_test.sh SOURCE_FOLDER NATIVE_PROGRAM GENERATOR
set -uo pipefail
source_folder=$1 native=$2 generator=$3
planted="$source_folder/tests/differential/planted_difference.sh"
failures=0

differential() {
    "$source_folder/.ci/differential" --seed 11 --jobs 2 --native "$native" --generator "$generator" "$@" 2>&1
}

expect_found() {
    local kind=$1 differing_line=$2 output code=0
    output=$(differential "planted:400:8:bash $planted $kind $native") || code=$?
    if [ "$code" != 1 ] || ! grep -q "^planted: [0-9]* of [0-9]* runs differ from the native build (seed 11;" <<<"$output" ||
        ! grep -q "first differing line, [0-9]*:" <<<"$output" ||
        ! grep -q "^      other:  $differing_line" <<<"$output" ||
        ! grep -q "its input again: $generator 11 [0-9]*" <<<"$output"; then
        echo "the planted $kind was not shown as the first difference (exit code $code):"
        echo "$output"
        failures=$((failures + 1))
    fi
}

expect_found report-line '  \$LOCATION^M'
expect_found rendering-digit 'y = '

code=0
output=$(differential "planted:400:8:bash $planted exit-code $native") || code=$?
if [ "$code" != 1 ] || ! grep -q "^planted: [0-9]* of [0-9]* runs differ from the native build (seed 11;" <<<"$output" ||
    ! grep -Eq "^  the first, run [0-9]+: exit codes native ([0-9]+), planted ([0-9]+)$" <<<"$output" ||
    ! grep -q "^    the bytes are alike; only the exit codes differ$" <<<"$output"; then
    echo "the planted exit codes were not shown as the difference (exit code $code):"
    echo "$output"
    failures=$((failures + 1))
fi

code=0
output=$(differential "same:400:8:$native") || code=$?
if [ "$code" != 0 ] || ! grep -q "^same: [0-9]* runs, [0-9]* cycles, [0-9]* stops: the same bytes" <<<"$output"; then
    echo "the native build differs from itself (exit code $code):"
    echo "$output"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] && echo "the differential finds every planted difference and passes the native build"
exit "$failures"
