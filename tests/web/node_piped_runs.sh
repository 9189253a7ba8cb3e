#!/bin/sh
# The Node.js program through pipes against the native build: the same
# bytes and the same exit code for every road, a malformed number at each
# prompt, a value beyond the double range, input that ends early, and a
# table of values whose rendering covers the number text's cases. Code
# locations differ between the two programs; everything else must not.
#
#   node_piped_runs.sh NATIVE_PROGRAM NODE_PROGRAM
set -eu
native=$1
node_program=$2
[ -x "$native" ] || { echo "no native build at $native"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

masked() { sed 's/\$[0-9A-F]\{8\}/$LOCATION/g' "$1"; }
failures=0
runs=0
compare_run() {
  native_code=0
  node_code=0
  printf "$1" | "$native" >"$scratch/native" || native_code=$?
  printf "$1" | timeout 20 node "$node_program" >"$scratch/node" || node_code=$?
  masked "$scratch/native" >"$scratch/native.masked"
  masked "$scratch/node" >"$scratch/node.masked"
  runs=$((runs + 1))
  if ! cmp -s "$scratch/native.masked" "$scratch/node.masked" || [ "$native_code" != "$node_code" ]; then
    echo "differs for input [$1]: exit codes $native_code (native) and $node_code (node)"
    diff "$scratch/native.masked" "$scratch/node.masked" | head -20 || true
    failures=$((failures + 1))
  fi
}

# Every road: slope-intercept, point slope with and without the walkthrough,
# an unmatched answer, the same point twice, several cycles, Enter as LF.
for input in 'y\n1\n5\n3\n9\nn\n\n' 'p\ny\n1\n5\n3\n9\nn\n\n' 'p\nn\n1\n-5\n3\n-1\nn\n\n' \
             'x\nn\n\n' 'p\nq\nn\n\n' 'y\n2\n2\n2\n2\nn\n\n' 'y\n1\n5\n3\n9\nyes\np\ny\n0\n0\n4\n1\nn\n\n' \
             '\n\ny\n\n1\n\n5\n3\n9\nN\nn\nbye\n'; do
  compare_run "$input"
done
# 106 at each prompt, and a malformed answer to nothing numeric.
for input in 'y\nabc\n' 'y\n1\n1.2.3\n' 'y\n1\n2\n--3\n' 'y\n1\n2\n3\n4x\n' 'p\ny\n1\n2\n3\n.\n' \
             'p\nn\n+\n'; do
  compare_run "$input"
done
# 205: a value beyond the range of a double; arithmetic stops of the
# equation steps; 100: the input ends before the dialogue does.
for input in 'y\n1e400\n' 'y\n1\n1\n2\n-1e400\n' 'y\n0\n1e308\n1e-308\n-1e308\nn\n\n' 'y\n1\n5\n1\n9\nn\n\n' \
             'p\ny\n1\n5\n1\n9\nn\n\n' 'y\n1\n' 'y\n1\n5\n3\n9\n' ''; do
  compare_run "$input"
done
# The render table: values whose text shows the rounding at the last
# decimal, carries, negative values and negative zero, exponent notation,
# tiny and subnormal values, and the widest texts.
for point in '0\n0\n3\n1' '0\n0\n7\n22' '0\n0.005\n1\n0.015' '0\n-0.0005\n1\n-0.0015' '0\n9.9995\n1\n19.999' \
             '0\n-0\n1\n-0' '0\n0\n1\n1e35' '0\n0\n1\n1e36' '0\n0\n1\n-1e36' '0\n1e300\n1\n-1e300' \
             '0\n0\n1\n1e-300' '0\n0\n1\n4.9e-324' '0\n0\n1e-320\n1' '0\n123456789012345678\n1\n0' \
             '0.1\n0.2\n0.3\n0.4' '1e15\n1\n1e15\n2' '-7\n2.5\n3\n-12.125' '0\n0\n3\n99999999999999.995'; do
  compare_run "y\\n$point\\nn\\n\\n"
  compare_run "p\\ny\\n$point\\nn\\n\\n"
done

echo "$runs piped runs, $failures differing"
[ "$failures" -eq 0 ]
