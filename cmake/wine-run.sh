#!/bin/sh
# Runs a cross-built .exe under Wine for ctest and test discovery.
#
# Wine's server and its helper processes (services.exe, explorer.exe, ...)
# inherit the stderr of the wine process that started them and live until the
# server exits, 3 s after its last client by default. Under ctest that stderr
# is ctest's capture pipe, so every test would wait those 3 s (or for ever with
# a persistent server). Starting the server and the helpers here with their
# standard handles on /dev/null first keeps the pipe free and the server warm.
: "${WINEPREFIX:=${TMPDIR:-/tmp}/quorvane-wineprefix}"
: "${WINEDEBUG:=-all}"
export WINEPREFIX WINEDEBUG
# Exit status 0: a new server was started (2: one is running already).
if wineserver -p60 </dev/null >/dev/null 2>&1; then
    wine cmd /c exit </dev/null >/dev/null 2>&1
fi
exec wine "$@"
