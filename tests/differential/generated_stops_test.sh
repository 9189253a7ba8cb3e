#!/usr/bin/env bash
# The generated runs stop at each of the four number prompts, and elsewhere
# too (after the last number, at an answer), each in a fair share of the
# runs: a stop the generator never makes is one the differential never
# compares. The stops are told by the native program's own output: a
# report right after a number prompt is a stop at that prompt.
#
#   generated_stops_test.sh NATIVE_PROGRAM GENERATOR
set -uo pipefail
native=$1 generator=$2
seed=11 runs=300
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$generator" "$seed" 1 "$runs" "$scratch" || { echo "the generator failed"; exit 1; }
export native scratch
seq 1 "$runs" | xargs -P "$(nproc)" -n 20 sh -c '
    for run; do "$native" <"$scratch/$run.in" >"$scratch/$run.out" 2>/dev/null; echo "$run $?"; done' runs \
    >"$scratch/codes"

# One pass over every run's code and output: the stopped runs, and for each
# the prompt right before its report, if any.
declare -A stops_at=()
stops=0
while read -r run place; do
    stops=$((stops + 1))
    place=${place:-elsewhere}
    stops_at[$place]=$((${stops_at[$place]:-0} + 1))
done < <(cd "$scratch" && awk '
    FNR == NR { if ($2 != 0) stopped[$1] = 1; next }
    { run = FILENAME; sub(/\.out$/, "", run) }
    !(run in stopped) || (run in told) { next }
    match($0, /Enter [a-z]+ .[xy]. Runtime error/) {
        told[run] = 1
        split(substr($0, RSTART, RLENGTH), words, " ")
        place[run] = words[2] " " words[3]
    }
    END { for (run in stopped) print run, place[run] }' codes $(seq -f "%g.out" 1 "$runs"))

# Each place has some 18 in 100 of the stops; one in sixteen lies far below
# that for any seed with this many runs, and far above the few a skewed
# draw of the stopping prompt leaves.
failures=0
for place in "first 'x'" "first 'y'" "second 'x'" "second 'y'" elsewhere; do
    count=${stops_at[$place]:-0}
    echo "seed $seed, $runs runs: $count of $stops stops at $place"
    if [ $((count * 16)) -lt "$stops" ]; then
        echo "  too few stops at $place: fewer than one in sixteen"
        failures=$((failures + 1))
    fi
done
# Seven runs in eight end with a stop.
if [ $((stops * 4)) -lt $((runs * 3)) ]; then
    echo "only $stops of $runs runs stop"
    failures=$((failures + 1))
fi
exit "$failures"
