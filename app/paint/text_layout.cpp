/*
 * Looks for the largest size, among those it tries, at which a text fits its box. fitText() first
 * tries the text without extra breaks at slightly reduced sizes, then breaks it at the box's width
 * and shrinks it step by step. Each attempt goes through layoutAt(), which sets the measurer's
 * size, so the measurer is left at the last size tried.
 */
#include "app/paint/text_layout.h"

#include <algorithm>
#include <cmath>

#include "app/paint/line_breaks.h"

namespace app {

namespace {

FittedText layoutAt(TextMeasure& measure, const std::string& text, int pixelSize, int boxW) {
  FittedText out;
  out.pixelSize = pixelSize;
  measure.setPixelSize(pixelSize);
  out.lines = breakLines(text, boxW,
                         [&measure](std::string_view run) { return run.empty() ? 0 : measure.width(run); });
  for (const std::string& line : out.lines)
    out.width = std::max(out.width, line.empty() ? 0 : measure.width(line));
  out.pitch = std::min(measure.lineSkip(), static_cast<int>(std::ceil(kMaxLinePitch * pixelSize)));
  // Three lines at size 20 and pitch 26 are 2 * 26 + 20 = 72 high.
  out.height = static_cast<int>(out.lines.size() - 1) * out.pitch + pixelSize;
  return out;
}

bool fitsIn(const FittedText& layout, int boxW, int boxH) {
  return (boxW <= 0 || layout.width <= boxW) && (boxH <= 0 || layout.height <= boxH);
}

}  // namespace

FittedText fitText(TextMeasure& measure, const std::string& text, int pixelSize, int boxW, int boxH) {
  if (boxW > 0) {
    FittedText unbroken = layoutAt(measure, text, pixelSize, 0);
    // Width grows with the size about in proportion: start at the size that should just fit.
    int size = unbroken.width > boxW ? static_cast<int>(pixelSize * static_cast<float>(boxW) / unbroken.width)
                                     : pixelSize;
    // Text 200 wide at size 40 in a box 180 wide starts at 36 and may go on to 35 and 34, since
    // the real width need not shrink exactly in proportion.
    for (int tries = 0; tries < 3 && size >= pixelSize * kUnbrokenTextScale; ++tries, --size) {
      if (size != unbroken.pixelSize) unbroken = layoutAt(measure, text, size, 0);
      if (fitsIn(unbroken, boxW, boxH)) return unbroken;
    }
  }
  int smallest = std::max(1, static_cast<int>(std::lround(pixelSize * kSmallestTextScale)));
  // Size 30 goes on to 27, 24, 22, 20, 18, 16 and 15; rounding down makes every step smaller, so
  // the loop ends.
  for (int size = pixelSize;; size = std::max(smallest, static_cast<int>(size * kTextShrinkStep))) {
    FittedText layout = layoutAt(measure, text, size, boxW);
    layout.fits = fitsIn(layout, boxW, boxH);
    if (layout.fits || size <= smallest) return layout;
  }
}

FittedText fitLabel(TextMeasure& measure, const std::string& text, const TextStyle& style) {
  return fitText(measure, text, style.pixelSize, std::max(0, style.wrapWidth), std::max(0, style.boxHeight));
}

}  // namespace app
