#!/usr/bin/env bash
# Builds the WebAssembly version of the game into build-web/ with Debian's emscripten. No network:
# emscripten's system libraries come prebuilt, and none of its downloaded ports are used.
set -euo pipefail
cd "$(dirname "$0")/.."
# emscripten's JavaScript optimiser needs node's acorn, which Debian installs here.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-web -j"${WEB_JOBS:-$(nproc)}" "$@"
