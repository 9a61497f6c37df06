#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test with no display or sound card.
#   ./test.sh            the release build
#   ./test.sh sanitize   the same under AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}
tools/install-packages.sh
# Clones in other folders share the compiler cache.
export CCACHE_BASEDIR="$PWD"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
ctest --preset "$preset"
