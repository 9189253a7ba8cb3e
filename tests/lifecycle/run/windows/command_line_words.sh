#!/usr/bin/env bash
# The Windows program's command line in Windows words: /? shows the help,
# -- /? is refused with 2, --help and --version end their lines with CR LF,
# the help names no manual page and no Unix shell's syntax but a piped run
# with type, --version names the version and the revision the build was made
# from, and --help --bogus is refused with 2 and nothing on standard output.
#
#   command_line_words.sh SOURCE_FOLDER COMMAND [ARGUMENT...]
#
# COMMAND and its arguments start the program (Wine and the .exe).
set -euo pipefail
source_folder=$1
shift
program=("$@")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "$1"; exit 1; }

"${program[@]}" --help >"$scratch/help"
"${program[@]}" '/?' >"$scratch/slash_help"
cmp -s "$scratch/help" "$scratch/slash_help" || fail "quorvane.exe /? does not show the help"
"${program[@]}" --version >"$scratch/version"
for text in help version; do
  if grep -q "$(printf '[^\r]$')" "$scratch/$text"; then fail "--$text has a line without CR LF"; fi
done
if grep -Eq 'man quorvane|printf|\| quorvane( |\r|$)' "$scratch/help"; then
  fail "the Windows help names the manual page or a Unix shell's syntax"
fi
grep -q 'type answers.txt | quorvane.exe' "$scratch/help" || fail "the Windows help shows no piped run"
version=$(sed -n 's/^project(quorvane VERSION \([0-9.]*\).*/\1/p' "$source_folder/CMakeLists.txt")
head -n 1 "$scratch/version" | grep -qx "quorvane $version$(printf '\r')" || fail "--version's first line is not the name and version"
code=0
"${program[@]}" --help --bogus >"$scratch/refused" 2>/dev/null || code=$?
[ "$code" = 2 ] && [ ! -s "$scratch/refused" ] || fail "--help --bogus: exit $code, output on standard output"
# "--" ends the options: a /? after it is an operand like any other.
code=0
"${program[@]}" -- '/?' >"$scratch/after_end" 2>"$scratch/after_end_errors" || code=$?
[ "$code" = 2 ] && [ ! -s "$scratch/after_end" ] && grep -qF "unknown argument '/?'" "$scratch/after_end_errors" ||
  fail "-- /?: exit $code, not refused"
# The revision the program says it was built from is a commit of this tree.
origin=$(tail -n 1 "$scratch/version" | tr -d '\r')
revision=$(sed -n 's/^Built from git revision \(.*\)\.$/\1/p' <<<"$origin")
if [ -n "$revision" ]; then
  git -C "$source_folder" cat-file -e "${revision%-dirty}^{commit}" 2>/dev/null || fail "--version names no commit: $origin"
else
  [ "$origin" = "Built from a source tree without version control." ] || fail "--version's last line: $origin"
fi
echo "/? shows the help; -- /? refused with 2; --help and --version end their lines with CR LF; --version names the build's revision; --help --bogus refused with 2"
