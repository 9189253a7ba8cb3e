#!/usr/bin/env bash
# A build with one planted difference, for the differential's own test:
# the program's output with one more line in the run-time error report (its
# first location line twice) or with one digit of one rendered number moved
# on by one (the first digit of the first slope-intercept line), with the
# program's exit code; or the program's output unchanged and every stop
# ending with the next exit code instead of its own.
#
#   planted_difference.sh report-line|rendering-digit|exit-code PROGRAM
set -uo pipefail
kind=$1 program=$2
case $kind in
    report-line) "$program" | sed '0,/^  \$[0-9A-F]\{8\}\r$/{//p}' ;;
    rendering-digit)
        "$program" | awk '!planted && /^y = / && match($0, /[0-9]/) {
            $0 = substr($0, 1, RSTART - 1) ((substr($0, RSTART, 1) + 1) % 10) substr($0, RSTART + 1)
            planted = 1
        }
        { print }' ;;
    exit-code)
        "$program"
        code=$?
        [ "$code" = 0 ] || code=$((code + 1))
        exit "$code" ;;
    *) echo "no such planted difference: $kind" >&2; exit 2 ;;
esac
exit "${PIPESTATUS[0]}"
