#!/usr/bin/env bash
# Starts the real game in a virtual display, lets it boot, asks it to quit, and checks that it ended
# cleanly with no error in its log. Usage: tools/smoke.sh [BUILD_DIR | PROGRAM] [SCREENSHOT.png]
set -euo pipefail
program=${1:-build/release}
[ -d "$program" ] && program=$program/lumora
shot=${2:-}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true' EXIT

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done

# A fresh writable folder, as on a first run.
DISPLAY=$display XDG_DATA_HOME="$scratch/data" SDL_AUDIODRIVER=dummy "$program" >"$scratch/game.log" 2>&1 &
game=$!
sleep 4
kill -0 "$game" 2>/dev/null || { echo "smoke: the game ended on its own"; cat "$scratch/game.log"; exit 1; }
[ -n "$shot" ] && import -display "$display" -window root "$shot" 2>/dev/null || true
kill -TERM "$game"
status=0
wait "$game" || status=$?
if [ "$status" -ne 0 ]; then
    echo "smoke: the game ended with status $status"
    cat "$scratch/game.log"
    exit 1
fi
if grep -q '^\[error\]' "$scratch/game.log"; then
    echo "smoke: the game logged errors"
    grep '^\[error\]' "$scratch/game.log"
    exit 1
fi
echo "smoke: the game booted and quit cleanly"
