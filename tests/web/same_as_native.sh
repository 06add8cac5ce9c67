#!/usr/bin/env bash
# Runs one headless command line through the native game and through its WebAssembly build under node,
# each with a fresh data folder, and fails unless both end with the same status and write the same
# trace, output, errors and data files.
# usage: same_as_native.sh NATIVE WEB WORKDIR ARGS...   (ARGS without --data-dir; the trace goes to a
# file unless ARGS say where)
set -uo pipefail
native=$1 web=$2 work=$3
shift 3
rm -rf "$work"
for side in native web; do
  mkdir -p "$work/$side"
  binary=$native
  [ "$side" = web ] && binary=$web
  trace=(--trace "$work/$side/trace")
  for arg in "$@"; do [ "$arg" = --trace ] && trace=(); done  # the command line names its own
  env --unset=DISPLAY "$binary" "$@" --data-dir "$work/$side/data" "${trace[@]}" \
    >"$work/$side/stdout" 2>"$work/$side/stderr"
  echo $? >"$work/$side/status"
done
same=0
for part in status trace stdout stderr; do
  [ -e "$work/native/$part" ] || [ -e "$work/web/$part" ] || continue  # no trace on either side
  if ! cmp -s "$work/native/$part" "$work/web/$part"; then
    echo "the web build's $part differs from the native one's:"
    diff "$work/native/$part" "$work/web/$part" | head -20
    same=1
  fi
done
if { [ -e "$work/native/data" ] || [ -e "$work/web/data" ]; } &&
   ! diff -r "$work/native/data" "$work/web/data" >"$work/data.diff" 2>&1; then
  echo "the web build's data folder differs from the native one's:"
  head -20 "$work/data.diff"
  same=1
fi
if [ $same -eq 0 ]; then
  echo "same as native: status $(cat "$work/native/status")"
fi
exit $same
