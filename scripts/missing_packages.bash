# Sourced by scripts/test and .ci/run: each names what it needs from the
# machine as Debian packages, then install_missing installs only what is
# missing, with apt-get when it runs as root; otherwise it prints the one
# command line to run as root (the package lists first, then the install)
# and ends the script with status 1.

missing_packages=()

add_missing() {
    local package
    for package in "${missing_packages[@]}"; do
        [ "$package" = "$1" ] && return
    done
    missing_packages+=("$1")
}

# A command, and the package that brings it. The shell names a file that it
# could not run when it finds nothing better, so the file must be executable.
have_command() {
    local path
    path=$(command -v "$1" 2>/dev/null) && [ -x "$path" ]
}
need_command() { have_command "$1" || add_missing "$2"; }

# A package with no command of its own to look for (libraries, headers).
need_package() {
    [ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" = "install ok installed" ] || add_missing "$1"
}

# make or ninja, whichever is there; make when neither is.
need_build_tool() {
    have_command make || have_command ninja || add_missing make
}

# The CMake generator for the build tool that need_build_tool found.
build_tool_generator() {
    if have_command make; then echo "Unix Makefiles"; else echo Ninja; fi
}

install_missing() {
    [ "${#missing_packages[@]}" -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "$0: some packages are missing; as root, run:" >&2
        echo "apt-get update && apt-get install --no-install-recommends ${missing_packages[*]}" >&2
        exit 1
    fi
    echo "== installing ${missing_packages[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing_packages[@]}"
    missing_packages=()
}
