#!/usr/bin/env bash
# Sets up, builds and starts the game in a window. Extra arguments go to the
# game (--frames N, --screenshot FILE).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQH_WITH_SDL=ON >/dev/null
cmake --build build --target quernhold -j "$(nproc)"
exec build/src/app/quernhold "$@"
