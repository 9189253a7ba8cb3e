#!/bin/sh
# The Windows program in Wine's console inside an 80x24 tmux pane, typed
# into with send-keys and read with capture-pane: a whole cycle of each
# road, the editing keys, the wrap at the right edge, the clear on
# try-again, no processor time while it waits at a prompt, a typed letter
# shown as itself, typed characters given the bytes of the other consoles'
# table, and a stop's report held on the screen until Enter.
#
# Wine's console differs from the system's here: it reads the terminal only
# while the program waits on the input handle, and tmux's Home and End
# (ESC [ 1 ~ and ESC [ 4 ~) reach the program as key events with no virtual
# key, scan code or character, which it ignores; the sequences ESC [ H and
# ESC [ F give Home and End with their scan codes 71 and 79, so those are
# sent instead. Left and Right arrive with their scan codes 75 and 77; Esc arrives with no character (on the system's
# console it has 27), which makes it a special key to ignore. An Esc is told
# apart from the start of a key's escape sequence by a pause after it. Alt
# with the numeric keypad cannot be typed through a terminal at all.
set -u
program=$1
: "${WINEPREFIX:=${TMPDIR:-/tmp}/quorvane-wineprefix}"
export WINEPREFIX WINEDEBUG=-all

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-wine-console-XXXXXX")
socket="quorvane-wine-$$"
cleanup() {
    tmux -L "$socket" kill-server 2>/dev/null
    rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$socket"
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAILED: $1"
    echo "--- the pane:"
    pane
    failures=$((failures + 1))
}
pane() { tmux -L "$socket" capture-pane -p -t quorvane; }
row() { pane | sed -n "$(($1 + 1))p"; }
keys() { tmux -L "$socket" send-keys -t quorvane "$@"; }
# Waits up to 60 s (the first start of a prefix is slow) for text on the
# pane, which shows no blanks at the end of a row.
wait_for() {
    tries=0
    while ! pane | grep -F -- "$1" >/dev/null; do
        tries=$((tries + 1))
        if [ "$tries" -gt 300 ]; then
            fail "waited for: $1"
            return 1
        fi
        sleep 0.2
    done
}
wait_for_row() {
    tries=0
    while [ "$(row "$1")" != "$2" ]; do
        tries=$((tries + 1))
        if [ "$tries" -gt 100 ]; then
            fail "row $1 is [$(row "$1")], waited for [$2]"
            return 1
        fi
        sleep 0.2
    done
}
expect_row() {
    if [ "$(row "$1")" != "$2" ]; then fail "row $1 is [$(row "$1")], expected [$2]"; fi
}
# The processor time, in clock ticks, of the program's own process.
program_ticks() {
    for pid in $(pgrep -s "$(tmux -L "$socket" display -p -t quorvane '#{pane_pid}')" 2>/dev/null); do
        if tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | grep -q 'quorvane\.exe'; then
            awk '{ print $14 + $15 }' "/proc/$pid/stat"
            return
        fi
    done
    echo none
}

# The UTF-8 bytes of a character of the Basic Multilingual Plane, by its
# hexadecimal code.
utf8_of() {
    code=$((0x$1))
    if [ "$code" -lt 128 ]; then
        printf "\\$(printf %o "$code")"
    elif [ "$code" -lt 2048 ]; then
        printf "\\$(printf %o $((0xC0 | code >> 6)))\\$(printf %o $((0x80 | (code & 0x3F))))"
    else
        printf "\\$(printf %o $((0xE0 | code >> 12)))\\$(printf %o $((0x80 | ((code >> 6) & 0x3F))))\\$(printf %o $((0x80 | (code & 0x3F))))"
    fi
}
# What the table of the other consoles gives for a character, shown as
# the console shows that byte of code page 1252: '?' when it has none.
table="$(dirname "$0")/../../../src/console/vt/code_page_1252_table.inc"
shown_by_table() {
    byte=$(grep -i "^{0x$1, " "$table" | sed 's/.*, 0x\(..\)}.*/\1/')
    [ -n "$byte" ] || byte=3F
    printf "\\$(printf %o "0x$byte")" | iconv -f CP1252 -t UTF-8
}

# The trap keeps the pane's shell alive through Ctrl+C.
cat >"$work/pane.sh" <<PANE
trap : INT
clear
wine "$program"
echo "EXIT=\$?"
wine "$program"
echo "INTERRUPTED=\$?"
while [ ! -f "$work/stop" ]; do sleep 0.1; done
clear
wine "$program"
echo "STOPPED=\$?"
sleep 600
PANE
tmux -L "$socket" -f /dev/null new-session -d -s quorvane -x 80 -y 24 "sh $work/pane.sh"

# The slope-intercept road, with Backspace, Esc, Left and Right on the way.
wait_for "Point Slope (P)?" || exit 1
expect_row 0 "Quorvane"
# Keys are read in the code page they are shown in: an e acute typed shows
# as itself, and Backspace takes it again.
keys -l "$(printf '\303\251')"
wait_for_row 4 "What form would you like to use Y-Intercept (Y) or Point Slope (P)? $(printf '\303\251')" || exit 1
keys BSpace
wait_for_row 4 "What form would you like to use Y-Intercept (Y) or Point Slope (P)?" || exit 1
keys Y Enter
wait_for "Enter first 'x'" || exit 1

# At a prompt the program waits on the input handle and uses no time.
before=$(program_ticks)
sleep 2.5
after=$(program_ticks)
if [ "$before" = none ] || [ $((after - before)) -gt 1 ]; then
    fail "processor time while waiting: $before then $after ticks"
fi

# The console's own conversion of typed characters and the table every
# other console uses agree: the page's own characters, those it maps to a
# nearest one (minus sign, hyphen, fullwidth digit and letter, letters with
# marks, Greek alpha, symbols) and some it has nothing for.
sample="00E9 20AC 2013 0152 00BD 2122 2212 2010 FF13 FF21 0100 0131 2044 2032 03B1 01C0 0261 2264 221E FF5E 02BC 0416 65E5 2192"
typed="" expected=""
for code in $sample; do
    typed="$typed$(utf8_of "$code")"
    expected="$expected$(shown_by_table "$code")"
done
keys -l "$typed"
wait_for_row 5 "Enter first 'x' $expected" || exit 1
keys C-y
wait_for_row 5 "Enter first 'x'" || exit 1

keys 1 2 BSpace 3 ; sleep 0.3         # 13
keys Enter
wait_for "Enter first 'y'" || exit 1
# Wine gives Esc without its character 27, so it counts as a special key
# that line entry ignores; Ctrl+Y, the other key that erases the line,
# comes through whole.
# A typographic minus is the minus it looks like: -3.
keys 9 9 Escape; sleep 1; keys C-y; keys -l "$(utf8_of 2212)3"; keys Enter   # -3
wait_for "Enter second 'x'" || exit 1
keys 3 7 Left 3 Enter                # 33
wait_for "Enter second 'y'" || exit 1
keys 2 9 Left Left Right 0          # 20
home='1b 5b 48' end='1b 5b 46'
# tmux's Home does nothing; Home and End as sent here move to the ends, and
# typing overwrites: 205, 105, 205, then Backspace at the end: 20.
keys Home 5; keys -H $home; keys 1 Left 2; keys -H $end; keys BSpace Enter
wait_for "y = 1.15x" || exit 1
expect_row 4 "What form would you like to use Y-Intercept (Y) or Point Slope (P)? Y"
expect_row 5 "Enter first 'x' 13"
expect_row 6 "Enter first 'y' -3"
expect_row 7 "Enter second 'x' 33"
expect_row 8 "Enter second 'y' 20"
expect_row 10 "y = 1.15x  - 17.950"

# Try again: the window is cleared and the banner starts at the top.
keys y Enter
wait_for_row 4 "What form would you like to use Y-Intercept (Y) or Point Slope (P)?" || exit 1
expect_row 0 "Quorvane"
for cleared in 5 6 7 8 9 10 11 12 13; do expect_row "$cleared" ""; done

# The point-slope road with the walkthrough; the first number is typed past
# the right edge, and the echo wraps onto the next row.
keys P Enter
wait_for "Do you want to see the slope (y or n)?" || exit 1
keys y Enter
wait_for "Enter first 'x'" || exit 1
long_one=$(printf '%070d1' 0)
keys "$long_one"
wait_for_row 10 "$(printf '%06d' 0)1"
expect_row 9 "Enter first 'x' $(printf '%064d' 0)"
keys Enter
wait_for "Enter first 'y'" || exit 1
keys 5 Enter
wait_for "Enter second 'x'" || exit 1
keys 3 Enter
wait_for "Enter second 'y'" || exit 1
keys 9 Enter
wait_for " y -5.00 = 2.0000 ( x - 1.00 )" || exit 1

# The end: n, the credits line, Enter, exit code 0.
keys n Enter
wait_for "This was produced on Brisklet in 2013 alpha-1.0.1" || exit 1
keys Enter
wait_for "EXIT=" || exit 1
if ! pane | grep -x "EXIT=0" >/dev/null; then fail "exit code"; fi

# Ctrl+C at a prompt ends the run as an interrupted console program does
# (0xC000013A, of which the shell sees the low byte).
wait_for "Point Slope (P)?" || exit 1
keys C-c
wait_for "INTERRUPTED=" || exit 1
# The shell's line follows the question on its row and may wrap.
if ! pane | tr -d '\n' | grep -F "INTERRUPTED=58" >/dev/null; then fail "exit code after Ctrl+C"; fi

# A stop in a console that belongs to the program alone, as Wine's is here:
# after the report one line says so, and the program ends only at Enter.
touch "$work/stop"
tries=0
while pane | grep -F "INTERRUPTED=" >/dev/null; do
    tries=$((tries + 1))
    [ "$tries" -gt 100 ] && { fail "the pane was not cleared for the third run"; exit 1; }
    sleep 0.2
done
wait_for "Point Slope (P)?" || exit 1
keys y Enter
wait_for "Enter first 'x'" || exit 1
keys a b c Enter
wait_for "Press Enter to close this window." || exit 1
row 6 | grep -Eq '^Runtime error 106 at [$][0-9A-F]{8}$' || fail "no report on row 6"
expect_row 10 "Press Enter to close this window."
sleep 1
if pane | grep -F "STOPPED=" >/dev/null; then fail "the program ended before Enter"; fi
keys Enter
wait_for "STOPPED=" || exit 1
if ! pane | grep -x "STOPPED=106" >/dev/null; then fail "exit code after the stop"; fi

[ "$failures" -eq 0 ] || exit 1
echo "Wine console session: every check passed"
