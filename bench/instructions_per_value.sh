#!/usr/bin/env bash
# Instructions per value of each path, class by class: runs
# instructions_per_value of a benchmark build under callgrind, with
# collection off but around each measured loop, and prints each dump's
# count over the 1,024 values or tokens of its class.
#
#   bench/instructions_per_value.sh [build folder]     (default build-bench)
set -euo pipefail
build=${1:-build-bench}
dumps=$(mktemp -d)
trap 'rm -rf "$dumps"' EXIT
valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$dumps/counts" \
    "$build/instructions_per_value" >/dev/null 2>"$dumps/log" || { cat "$dumps/log"; exit 1; }
for dump in "$dumps"/counts.*; do
    name=$(sed -n 's/^desc: Trigger: Client Request: //p' "$dump")
    instructions=$(sed -n 's/^summary: //p' "$dump")
    if [ -n "$name" ]; then awk -v name="$name" -v count="$instructions" 'BEGIN { printf "%-36s %8.0f\n", name, count / 1024 }'; fi
done | sort
