#!/usr/bin/env bash
# The check of the paths the README and doc/ name, on a small tree of its
# own: it must pass while every path named is there and name the one that
# is not once a page names a file that the tree does not hold.
#
#   doc_paths_test.sh CHECK_SCRIPT
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cd "$tree"
git init -q
mkdir -p src/console doc
touch src/console/line_editor.hpp
printf '# t\nThe editor: `src/console/line_editor.hpp`, `line_editor.hpp`, [more](doc/more.md).\n' >README.md
printf 'Back to [the map](../README.md); built: `quorvane.wasm`; not a path: `.wasm`, `a/b`.\n' >doc/more.md
git add -A

"$check" "$tree" || { echo "the check failed on a tree whose paths are all there"; exit 1; }

planted() {
    local page=$1 line=$2 missing=$3 output
    cp "$page" "$page.kept"
    printf '%s\n' "$line" >>"$page"
    if output=$("$check" "$tree"); then
        echo "the check passed with $missing named in $page"; exit 1
    fi
    grep -qF "$missing" <<<"$output" || { echo "the check did not name $missing: $output"; exit 1; }
    mv "$page.kept" "$page"
}
planted README.md 'Moved: `src/console/line_editing.hpp`.' src/console/line_editing.hpp
planted README.md 'Gone: `key_table.hpp`.' key_table.hpp
planted doc/more.md 'See [the page](page.md).' page.md
planted doc/more.md 'See `.ci/stage`.' .ci/stage
echo "the path check passes on a whole tree and names each planted wrong path"
