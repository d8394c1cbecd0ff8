#!/bin/sh
# The README's and the guide's pictures: builds the screenshot tool of each program, starts the
# program's windows under a virtual X server, types a typical exercise into the main window,
# computes, and writes docs/triangulator.png, docs/minorlister.png, docs/matrixops.png and
# docs/settings.png; then works the guide's exercise of each program stage by stage and writes
# docs/guide/<program>-<n>.png and docs/guide/<program>-journal.png (the companion window).
# Nothing changed, the pictures come out byte for byte the same.
#
# Usage: docs/screenshots.sh [build folder]
# The build folder defaults to build/release (the "release" preset), configured when missing.
# Needs xvfb-run (Debian: xvfb, xauth) and fonts-liberation.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build/release}

if [ ! -f "$build/CMakeCache.txt" ]; then
    if [ "$build" = "$top/build/release" ]; then
        (cd "$top" && cmake --preset release >/dev/null)
    else
        cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    fi
fi
cmake --build "$build" --target screenshots_triangulator screenshots_minorlister \
    screenshots_matrixops

if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run is needed (Debian packages xvfb and xauth)" >&2
    exit 1
fi

# Russian settings, as the programs' users have them: a decimal comma in the answers.
for program in triangulator minorlister matrixops; do
    extra=
    [ "$program" = triangulator ] && extra=--settings
    env LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 QT_QPA_PLATFORM=xcb \
        xvfb-run -a -s "-screen 0 1280x1024x24" \
        "$build/tests/screenshots_$program" "$top/docs" $extra
    env LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 QT_QPA_PLATFORM=xcb \
        xvfb-run -a -s "-screen 0 1280x1024x24" \
        "$build/tests/screenshots_$program" "$top/docs/guide" --guide
done
