#!/usr/bin/env bash
# Writes how a picture looks without hue: in grey, and as the two red-green colour blindnesses see it.
#   tools/colour_vision.sh PICTURE.png...   ->  PICTURE.grey.png, PICTURE.deutan.png, PICTURE.protan.png
# The simulations are Machado, Oliveira and Fernandes' (2009) matrices for full deuteranopia and
# protanopia, applied in linear RGB. Needs ImageMagick's convert (Debian's imagemagick).
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 PICTURE.png..." >&2; exit 2; }
deutan="0.367322 0.860646 -0.227968  0.280085 0.672501 0.047413  -0.011820 0.042940 0.968881"
protan="0.152286 1.052583 -0.204868  0.114503 0.786281 0.099216  -0.003882 -0.048116 1.051998"
for picture in "$@"; do
  base=${picture%.png}
  convert "$picture" -colorspace Gray "$base.grey.png"
  convert "$picture" -colorspace RGB -color-matrix "$deutan" -colorspace sRGB "$base.deutan.png"
  convert "$picture" -colorspace RGB -color-matrix "$protan" -colorspace sRGB "$base.protan.png"
done
