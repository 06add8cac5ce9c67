#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the window need, when they are missing.
# As root it installs them; otherwise it prints the one command to run.
set -euo pipefail

packages=(cmake g++ pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
          nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core xvfb xauth python3
          dpkg-dev file desktop-file-utils appstream
          clang libclang-rt-14-dev  # clang: the second compiler, the sanitizer build and libFuzzer
          vorbis-tools  # the sounds' Ogg Vorbis encoder and decoder (tools/soundgen)
          emscripten node-acorn nodejs)  # the WebAssembly build and node to run it (tools/build_web.sh)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "bootstrap: installing ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
else
  echo "bootstrap: missing Debian packages; install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
