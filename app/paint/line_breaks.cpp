#include "app/paint/line_breaks.h"

#include <algorithm>

namespace app {

namespace {

// The code point starting at TEXT[I] (a malformed byte reads as itself); I moves past it.
char32_t nextCodePoint(std::string_view text, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = byte(i);
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  if (i + extra >= text.size()) extra = 0;  // cut short: the lead byte alone
  char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (byte(i + k) & 0x3F);
  i += 1 + extra;
  return cp;
}

// Scripts whose words are not separated by spaces: a line may break between any two characters.
bool breaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x3FFFF);
}

// Never at the start of a line: closing brackets and punctuation, small kana, the long vowel mark.
bool noLineStart(char32_t c) {
  static constexpr std::u32string_view kClosing =
      U"、。，．・：；？！゛゜ー〜…‥）〕］｝〉》」』】〙〗’”ゝゞヽヾ々ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャ"
      U"ュョヮヵヶ"
      U"!%),.:;?]}";
  return kClosing.find(c) != std::u32string_view::npos;
}

// Never at the end of a line: opening brackets.
bool noLineEnd(char32_t c) {
  static constexpr std::u32string_view kOpening = U"（〔［｛〈《「『【〘〖‘“([{";
  return kOpening.find(c) != std::u32string_view::npos;
}

bool isSpace(char32_t c) { return c == U' ' || c == U'\t'; }

bool mayBreakBetween(char32_t before, char32_t after) {
  if (isSpace(after)) return false;  // a space stays with what it follows
  if (isSpace(before)) return true;
  if (noLineStart(after) || noLineEnd(before)) return false;
  return breaksAnywhere(before) || breaksAnywhere(after);
}

std::string_view trimmed(std::string_view s) {
  size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
  return s.substr(a, b - a);
}

void breakParagraph(std::string_view text, int maxWidth, const MeasureText& measure,
                    std::vector<std::string>& lines) {
  // The pieces between break opportunities, each with the spaces that follow it.
  std::vector<std::string_view> pieces;
  size_t start = 0, i = 0;
  char32_t previous = 0;
  while (i < text.size()) {
    size_t at = i;
    char32_t c = nextCodePoint(text, i);
    if (at > 0 && mayBreakBetween(previous, c)) {
      pieces.push_back(text.substr(start, at - start));
      start = at;
    }
    previous = c;
  }
  pieces.push_back(text.substr(start));
  size_t lineStart = 0, lineEnd = 0;  // the line so far is text[lineStart, lineEnd)
  size_t offset = 0;
  for (std::string_view piece : pieces) {
    size_t pieceEnd = offset + piece.size();
    if (lineEnd > lineStart && measure(trimmed(text.substr(lineStart, pieceEnd - lineStart))) > maxWidth) {
      lines.emplace_back(trimmed(text.substr(lineStart, lineEnd - lineStart)));
      lineStart = offset;
    }
    lineEnd = pieceEnd;
    offset = pieceEnd;
  }
  lines.emplace_back(trimmed(text.substr(lineStart, lineEnd - lineStart)));
}

}  // namespace

std::vector<std::string> breakLines(std::string_view text, int maxWidth, const MeasureText& measure) {
  std::vector<std::string> lines;
  size_t from = 0;
  while (true) {
    size_t newline = text.find('\n', from);
    std::string_view paragraph =
        text.substr(from, newline == std::string_view::npos ? newline : newline - from);
    if (maxWidth > 0)
      breakParagraph(paragraph, maxWidth, measure, lines);
    else
      lines.emplace_back(paragraph);
    if (newline == std::string_view::npos) break;
    from = newline + 1;
  }
  return lines;
}

}  // namespace app
