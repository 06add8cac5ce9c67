#!/usr/bin/env bash
# Builds the Debian package from BUILD_DIR, unpacks it into a scratch root as dpkg would lay it out,
# and plays from there: the unpacked binary must check and use the unpacked assets (not the source
# tree's), play SCRIPT headless, and ship a valid menu entry and metainfo.
#   deb_package_test.sh BUILD_DIR APP_ID SCRIPT
set -euo pipefail
build=$1 app_id=$2 script=$3
scratch=$(mktemp -d "${TMPDIR:-/tmp}/talisman-deb-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() { echo "deb package: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
debs=("$scratch"/out/*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no .deb"
deb=${debs[0]}

# Runtime packages only: a -dev package in Depends would drag the build's headers onto a player's machine.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 fonts-dejavu-core; do
  [[ ",$depends," =~ [,\ ]$needed[\ ,\(] ]] || fail "Depends lacks $needed"
done
[[ "$depends" != *-dev* ]] || fail "Depends names a -dev package"

root=$scratch/root
dpkg-deb -x "$deb" "$root"
bin=$root/usr/bin/talisman share=$root/usr/share
for f in "$bin" "$share/talisman/Scenes/Main.json" "$share/applications/$app_id.desktop" \
         "$share/metainfo/$app_id.metainfo.xml" "$share/icons/hicolor/scalable/apps/$app_id.svg"; do
  [ -f "$f" ] || fail "missing ${f#"$root"}"
done
for size in 16 32 48 64 128 256; do
  png=$share/icons/hicolor/${size}x${size}/apps/$app_id.png
  [ -f "$png" ] || fail "missing icon ${png#"$root"}"
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w $h" = "$size $size" ] || fail "icon ${size}x${size} is ${w}x${h}"
done

# From another working directory, with no setting pointing at any assets.
cd "$scratch"
unset TALISMAN_ASSETS DISPLAY
export XDG_DATA_HOME=$scratch/xdg HOME=$scratch/home
"$bin" --check-assets >"$scratch/check.log" || { cat "$scratch/check.log" >&2; fail "--check-assets failed"; }
args=$(sed -n 's/^# args://p' "$script" | head -1)
# shellcheck disable=SC2086
"$bin" --headless --script "$script" --data-dir "$scratch/data" $args || fail "$(basename "$script") failed"

# The binary reads the unpacked assets: a file broken there is reported by its unpacked path.
broken=$share/talisman/Prefabs/Broken.json
echo '{' >"$broken"
if "$bin" --check-assets >"$scratch/check.log"; then fail "--check-assets missed $broken"; fi
grep -qF "$broken" "$scratch/check.log" || { cat "$scratch/check.log" >&2; fail "the unpacked assets were not used"; }
rm "$broken"

desktop-file-validate "$share/applications/$app_id.desktop" || fail "the .desktop file is not valid"
appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml" || fail "the metainfo is not valid"
echo "deb package: $(basename "$deb") unpacks, checks, plays and validates"
