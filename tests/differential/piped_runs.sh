#!/usr/bin/env bash
# Piped runs of another build of the program compared with the native one:
# the same input on a pipe must give the same bytes on standard output and
# the same exit code. Code locations in a run-time error report are
# offsets in the program's own image, which differs from build to build, so
# they are masked; everything else must be equal. A stop's report must also
# name the same locations on every run of the other build.
#
#   piped_runs.sh NATIVE_PROGRAM COMMAND [ARGUMENT...]
#
# COMMAND and its arguments start the other build, for example
#   piped_runs.sh build-test/quorvane qemu-aarch64 -L /usr/aarch64-linux-gnu build-linux-aarch64/quorvane
#   piped_runs.sh build-test/quorvane wine build-windows/quorvane.exe
# Each cross build's ctest runs it against the native build that
# QUORVANE_NATIVE_PROGRAM names, the web build's against the Node.js program.
# The cases: every road of the dialogue, a malformed number at each prompt
# of each road (106), values beyond the double range (205), overflows inside
# the conversion (205), the end of the input (100), and a table of values
# that shows every kind of rendered number.
set -euo pipefail

if [ "$#" -lt 2 ]; then
    echo "usage: $0 NATIVE_PROGRAM COMMAND [ARGUMENT...]" >&2
    exit 2
fi
native=$1
shift
other=("$@")
[ -x "$native" ] || { echo "no native program at $native" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Each case is a label and its input, as printf reads it.
labels=()
inputs=()
add_case() { labels+=("$1"); inputs+=("$2"); }

# The answers after the two points that end a cycle and the run.
ending='n\n\n'

# Every road, and the answers that lead nowhere.
add_case "slope-intercept" "y\n1\n5\n3\n9\n$ending"
add_case "slope-intercept, upper-case Y" "Y\n-2\n7\n4\n-1\n$ending"
add_case "point-slope without the walkthrough" "p\nn\n1\n5\n3\n9\n$ending"
add_case "point-slope with the walkthrough, upper-case P" "P\ny\n1\n5\n3\n9\n$ending"
add_case "vertical line on each road" "y\n2\n1\n2\n5\ny\np\nn\n2\n1\n2\n5\ny\np\ny\n2\n1\n2\n5\n$ending"
add_case "the same point twice on each road" "y\n2\n1\n2\n1\ny\np\nn\n2\n1\n2\n1\ny\np\ny\n2\n1\n2\n1\n$ending"
add_case "a form answer that is neither" "q\n$ending"
add_case "a walkthrough answer that is neither" "p\nx\n$ending"
add_case "whole lines as answers, empty lines before numbers" "yes please\n\n\n1 2\n\n5\n3\n9 and more\nnever\n\n"
add_case "three cycles" "y\n1\n2\n3\n4\ny\np\nn\n0\n0\n1\n1\nY\nP\ny\n-1\n-1\n1\n1\n$ending"
add_case "an answer of an upper-case N goes on" "y\n1\n2\n3\n4\nN\ny\n1\n2\n3\n4\n$ending"

# A malformed number at each prompt of each road.
for road in "y" "p\nn" "p\ny"; do
    for prompt in 1 2 3 4; do
        numbers=""
        for place in 1 2 3 4; do
            if [ "$place" -lt "$prompt" ]; then numbers+="$place\n"; fi
            if [ "$place" -eq "$prompt" ]; then numbers+="1.2.3\n"; fi
        done
        add_case "106 at prompt $prompt of road [$road]" "$road\n$numbers"
    done
done
for malformed in "abc" "--3" "4x" "1e" "." "+" "1e+" "0x10" "1,5" "inf" "nan"; do
    add_case "106 for [$malformed]" "y\n$malformed\n"
done

# Values beyond the double range: a typed one, a slope, an intercept.
add_case "205: a typed value beyond the double range" "y\n1e400\n"
add_case "205: a negative typed value beyond the double range" "p\ny\n1\n-1e309\n"
add_case "205: a slope beyond the double range" "y\n0\n-1e300\n1e-300\n1e300\n"
add_case "205: a walkthrough slope beyond the double range" "p\ny\n0\n-1e300\n1e-300\n1e300\n"
add_case "205: an intercept beyond the double range" "y\n1e10\n0\n10000000001\n1e300\n"

# Overflows inside the conversion: the report walks out of the conversion
# through the number read and the dialogue, the same lines on every build.
add_case "205 inside the conversion: 1e5000" "y\n1e5000\n"
add_case "205 inside the conversion: -1e4933" "y\n-1e4933\n"
add_case "205 inside the conversion at the first y of a second cycle's walkthrough" \
    "y\n1\n5\n3\n9\ny\np\ny\n1\n1e99999\n"
add_case "205 in the conversion's scaling: 1e2147483648" "Y\n1e2147483648\n"

# The end of the input where an answer, a number and the closing Enter are read.
add_case "100: no input at all" ""
add_case "100: the end at the first number" "y\n1\n"
add_case "100: the end before the closing Enter" "y\n1\n5\n3\n9\nn\n"
add_case "100: the end inside a number's line" "y\n1\n5\n3\n9"

# The render table: each row is four coordinates shown on the walkthrough
# road, which renders the coordinates, the two differences unrounded, the
# slope and the first point again.
render_rows=(
    "tiny:1e-5 2e-7 3e-9 4.5e-12"
    "subnormal doubles:4.9e-324 2.2250738585072009e-308 1e-310 -5e-320"
    "smallest normal double:2.2250738585072014e-308 0 -2.2250738585072014e-308 1"
    "huge:1e300 -1e300 1.7976931348623157e308 1e299"
    "the edge of exponent notation:9.99999999999999e35 1e36 -1e36 1e37"
    "negative:-0.005 -1.5 -123.456 -0.0001"
    "negative zero:-0 -0 1 -0.0"
    "ties at the last decimal:0.125 0.005 2.675 1.005"
    "more ties:0.045 -0.015 0.0625 -2.5"
    "carries:9.995 99.995 0.9999 999999.995"
    "fifteen significant digits:123456789012345678 0.1 0.2 1234567.8901234"
    "thirds:1 1 4 2"
    "sevenths:0 0 7 1"
    "long inputs:0.30000000000000000000000001 123456789012345678901234567890 .5 5."
    "signs and exponents:+3 1E5 1e+5 -2.5e-3"
    "underflow to zero when stored:1e-400 1 -1e-330 2"
    "the 1e300 range:1e300 3e300 2e300 4.5e300"
    "far apart:1e-300 1e300 -1e300 -1e-300"
    "integers:1 2 3 4"
    "zeros:0 0 0 0"
)
for row in "${render_rows[@]}"; do
    label=${row%%:*}
    read -r x1 y1 x2 y2 <<<"${row#*:}"
    add_case "render: $label" "p\ny\n$x1\n$y1\n$x2\n$y2\ny\ny\n$x1\n$y1\n$x2\n$y2\ny\np\nn\n$x1\n$y1\n$x2\n$y2\n$ending"
done

# Code locations differ between the two images; everything else must not.
masked() { sed 's/\$[0-9A-F]\{8\}/$LOCATION/g' "$1"; }

# Runs one input through a program, keeping the output and the exit code.
run_one() {
    local input=$1 output=$2
    shift 2
    local code=0
    printf "$input" | timeout 60 "$@" >"$output" 2>"$output.errors" || code=$?
    echo "$code"
}

# Every run writes the banner first, so a run with no output at all never
# reached the program: the emulator or Wine failed to start it (seen under
# a heavy load). That start is tried once more, and said so.
run_other() {
    local input=$1 output=$2 code
    code=$(run_one "$input" "$output" "${other[@]}")
    if [ ! -s "$output" ]; then
        echo "the other build wrote nothing (exit code $code; $(head -c 300 "$output.errors" | tr '\n' ' ')); started again" >&2
        code=$(run_one "$input" "$output" "${other[@]}")
    fi
    echo "$code"
}

differences=0
stops=0
for index in "${!inputs[@]}"; do
    input=${inputs[$index]}
    native_code=$(run_one "$input" "$scratch/native" "$native")
    other_code=$(run_other "$input" "$scratch/other")
    if ! cmp -s <(masked "$scratch/native") <(masked "$scratch/other") || [ "$native_code" != "$other_code" ]; then
        echo "differs: ${labels[$index]}, input [$input]: exit codes $native_code and $other_code"
        diff <(masked "$scratch/native" | od -c) <(masked "$scratch/other" | od -c) | head -20 || true
        differences=$((differences + 1))
        continue
    fi
    if [ "$other_code" != 0 ]; then
        stops=$((stops + 1))
        run_other "$input" "$scratch/again" >/dev/null
        if ! cmp -s "$scratch/other" "$scratch/again"; then
            echo "the report's locations moved between two runs: ${labels[$index]}, input [$input]"
            differences=$((differences + 1))
        fi
    fi
done

if [ "$differences" -ne 0 ]; then
    echo "$differences of ${#inputs[@]} piped runs differ from the native build"
    exit 1
fi
echo "${#inputs[@]} piped runs alike, bytes and exit codes; the locations of $stops stops the same on a second run"
