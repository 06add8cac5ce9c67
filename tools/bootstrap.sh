#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the window need, when they are missing.
# As root it installs them; otherwise it prints the one command to run.
set -euo pipefail

packages=(cmake g++ pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
          nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core xvfb xauth python3
          dpkg-dev file desktop-file-utils appstream
          clang libclang-rt-14-dev  # clang: the second compiler, the sanitizer build and libFuzzer
          vorbis-tools  # the sounds' Ogg Vorbis encoder and decoder (tools/soundgen)
          python3-fonttools  # the font subsets' check (making them also needs fonts-noto-cjk)
          emscripten node-acorn nodejs  # the WebAssembly build and node to run it (tools/build_web.sh)
          brotli  # the page's files compressed at build time (tools/web_page.py)
          nginx libnginx-mod-http-brotli-static  # the hosting example's check (docs/web.md)
          chromium)  # the browser test and benchmark drive the page in it (tests/browser)

# The browser test's npm packages, from the committed lock file (only when it changed since the last
# install; npm ci takes what its cache has before asking the registry). Without them the browser
# tests are left out, so a registry that cannot be reached is reported and the rest goes on.
install_npm_packages() {
  local dir=tests/browser
  cmp -s "$dir/package-lock.json" "$dir/node_modules/.talisman-lock" && return 0
  if ! command -v npm >/dev/null; then
    if [ "$(id -u)" -eq 0 ]; then
      if ! DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends npm >/dev/null; then
        echo "bootstrap: npm cannot be installed: the browser tests are left out" >&2
        return 0
      fi
    else
      echo "bootstrap: npm is missing (sudo apt-get install -y npm): the browser tests are left out" >&2
      return 0
    fi
  fi
  echo "bootstrap: installing the browser test's npm packages" >&2
  if (cd "$dir" && npm ci --prefer-offline --no-audit --no-fund --loglevel=error >/dev/null); then
    cp "$dir/package-lock.json" "$dir/node_modules/.talisman-lock"
  else
    echo "bootstrap: npm ci failed in $dir: the browser tests are left out" >&2
  fi
}
cd "$(dirname "$0")/.."

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  install_npm_packages
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  echo "bootstrap: installing ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  install_npm_packages
else
  echo "bootstrap: missing Debian packages; install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
