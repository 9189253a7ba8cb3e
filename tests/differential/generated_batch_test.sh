#!/usr/bin/env bash
# A run made in a batch is the same bytes as the run made alone, whatever
# the batch's first run and whatever its seed: the differential makes its
# runs in batches and shows `dialogue_generator SEED RUN` as the command
# that makes a differing run again.
#
#   generated_batch_test.sh GENERATOR
set -uo pipefail
generator=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
# The seed's smallest and largest values; a batch from the first run, one
# from further on, and a batch of one run.
for batch in "0 1 12" "11 1 12" "11 7 30" "11 1000 1000" "18446744073709551615 3 9"; do
    read -r seed first last <<<"$batch"
    folder="$scratch/$seed.$first"
    mkdir "$folder"
    "$generator" "$seed" "$first" "$last" "$folder" || { echo "the batch $batch failed"; exit 1; }
    for run in $(seq "$first" "$last"); do
        if ! "$generator" "$seed" "$run" | cmp -s - "$folder/$run.in"; then
            echo "seed $seed, run $run: the batch from $first to $last differs from the run alone"
            failures=$((failures + 1))
        fi
    done
done
# Two runs of a seed are not the same run.
if cmp -s <("$generator" 11 1) <("$generator" 11 2); then
    echo "seed 11: runs 1 and 2 are the same bytes"
    failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] && echo "every run of every batch is the same bytes as the run alone"
exit "$failures"
