#!/bin/sh
# The README's and the guide's pictures: builds the screenshot tool of each program, starts the
# program's windows under a virtual X server, types a typical exercise into the main window,
# computes, and writes docs/triangulator.png, docs/minorlister.png, docs/matrixops.png and
# docs/settings.png; then works the guide's exercise of each program stage by stage and writes
# docs/guide/<program>-<n>.png and docs/guide/<program>-journal.png (the companion window), and
# the companion window's teaching as docs/teaching-<part>.png.
# Nothing changed, the pictures come out byte for byte the same.
#
# Usage: docs/screenshots.sh [--check] [build folder]
# With --check, the pictures are made in a scratch folder and compared with those in docs/: each
# one that differs is named, and the exit status is 1 when any does (nothing in docs/ changes).
# The build folder defaults to build/release (the "release" preset), configured when missing.
# Needs xvfb-run (Debian: xvfb, xauth) and fonts-liberation.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
check=
if [ "${1:-}" = --check ]; then
    check=1
    shift
fi
build=${1:-$top/build/release}
out=$top/docs
if [ -n "$check" ]; then
    out=$(mktemp -d)
    trap 'rm -rf "$out"' EXIT
    mkdir -p "$out/guide"
fi

if [ ! -f "$build/CMakeCache.txt" ]; then
    if [ "$build" = "$top/build/release" ]; then
        (cd "$top" && cmake --preset release >/dev/null)
    else
        cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    fi
fi
cmake --build "$build" --target screenshots_triangulator screenshots_minorlister \
    screenshots_matrixops teachingshots_triangulator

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
        "$build/tests/screenshots_$program" "$out" $extra >/dev/null
    env LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 QT_QPA_PLATFORM=xcb \
        xvfb-run -a -s "-screen 0 1280x1024x24" \
        "$build/tests/screenshots_$program" "$out/guide" --guide >/dev/null
done

# The companion window's teaching, for the README.
env LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$build/tests/teachingshots_triangulator" "$out" >/dev/null

if [ -n "$check" ]; then
    status=0
    for picture in "$out"/*.png "$out"/guide/*.png; do
        kept=$top/docs/${picture#"$out"/}
        cmp -s "$picture" "$kept" || { echo "not current: ${kept#"$top"/}"; status=1; }
    done
    [ "$status" -eq 1 ] || echo "every picture in docs/ is current"
    exit "$status"
fi
ls "$out"/*.png "$out"/guide/*.png
