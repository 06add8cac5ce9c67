#!/usr/bin/env bash
# The web build under node takes the source tree's assets, not a packaged game's found beside node:
# node runs from a prefix whose share/talisman holds a broken main scene, and the run must not see it.
# usage: assets_not_beside_node.sh WEB_DIR WORKDIR
set -euo pipefail
web=$1 work=$2
rm -rf "$work"
mkdir -p "$work/prefix/bin" "$work/prefix/share/talisman/Scenes"
node=$(readlink -f "$(command -v node || command -v nodejs)")
ln "$node" "$work/prefix/bin/node" 2>/dev/null || cp "$node" "$work/prefix/bin/node"
echo '{"name": ' >"$work/prefix/share/talisman/Scenes/Main.json"
env --unset=TALISMAN_ASSETS "$work/prefix/bin/node" --no-experimental-fetch "$web/talisman-headless.js" \
  --headless --frames 2 --data-dir "$work/data"
