#!/usr/bin/env bash
# The Windows package made by cpack in the build folder: exactly the
# program and the two texts, each text with CR LF line ends, the one
# spelling of the version and the licence's no-warranty sentence, and the
# program the one built.
#
#   windows_zip.sh SOURCE_FOLDER BUILD_FOLDER CPACK
set -euo pipefail
source_folder=$1 build=$2 cpack=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "$1"; exit 1; }

version=$(sed -n 's/^project(quorvane VERSION \([0-9.]*\).*/\1/p' "$source_folder/CMakeLists.txt")
package="$build/quorvane-$version-win64.zip"
rm -f "$package"
(cd "$build" && "$cpack" -G ZIP >/dev/null)
unzip -l "$package"
contents=$(unzip -Z1 "$package" | LC_ALL=C sort | tr '\n' ' ')
[ "$contents" = "LICENSE.txt README.txt quorvane.exe " ] || fail "the zip holds: $contents"
unpacked="$scratch/unpacked"
mkdir "$unpacked" && (cd "$unpacked" && unzip -q "$package")
for text in LICENSE.txt README.txt; do
  if grep -q "$(printf '[^\r]$')" "$unpacked/$text"; then fail "$text has a line without CR LF"; fi
done
grep -q 'WITHOUT WARRANTY OF ANY KIND' "$unpacked/LICENSE.txt" || fail "LICENSE.txt is not the MIT notice"
grep -q "^quorvane $version for Windows" "$unpacked/README.txt" || fail "README.txt names another version"
grep -q 'type answers.txt | quorvane.exe' "$unpacked/README.txt" || fail "README.txt shows no piped run"
cmp -s "$unpacked/quorvane.exe" "$build/quorvane.exe" || fail "the zip's quorvane.exe is not the one built"
echo "the zip holds quorvane.exe, README.txt and LICENSE.txt with CR LF line ends"
