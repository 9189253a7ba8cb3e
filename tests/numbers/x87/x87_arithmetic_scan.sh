#!/bin/sh
# Lists every x87 instruction in the given programs and object files apart
# from the set-up that x86-64 builds make of the unit (fninit, fldcw, fwait,
# and the fnstcw, fnstsw and fnclex that read or clear it), and fails when
# there is one. The software build must pass; the x87 build, whose
# arithmetic is all x87 instructions, must fail.
#
#   x87_arithmetic_scan.sh FILE...
set -eu

status=0
for file in "$@"; do
    # objdump prints "address:<tab>mnemonic operands"; the x87 mnemonics are
    # those beginning with f, after any prefix.
    found=$(objdump -d --no-show-raw-insn "$file" |
        awk -F'\t' 'NF >= 2 { split($2, word, " "); m = word[1]; if (m ~ /^(rex|data16|lock|rep|repz|repnz|notrack|bnd)/) m = word[2];
                     if (m ~ /^f/ && m !~ /^(fninit|fldcw|fwait|fnstcw|fnstsw|fnclex|fxsave|fxsave64|fxrstor|fxrstor64)$/) print m }' |
        sort | uniq -c)
    if [ -n "$found" ]; then
        echo "$file holds x87 arithmetic:"
        echo "$found"
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "no x87 arithmetic in: $*"
exit "$status"
