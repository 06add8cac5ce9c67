/*
 * Maps an alignment word to its enum value; the match is case-sensitive, so "Left" is centred.
 */
#include "app/paint/text_style.h"

namespace app {

TextAlign textAlignFrom(const std::string& align) {
  if (align == "left") return TextAlign::Left;
  if (align == "right") return TextAlign::Right;
  return TextAlign::Center;
}

}  // namespace app
