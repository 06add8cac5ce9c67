// The web programs link with --wrap=strtod (cmake/web.cmake): every call of strtod, the JSON
// parser's included, comes here first and reaches the C library's only for what readShortDecimal
// cannot read exactly.
#include "app/web/short_decimal.h"

extern "C" double __real_strtod(const char* text, char** end);

extern "C" double __wrap_strtod(const char* text, char** end) {
  double value;
  if (const char* after = app::readShortDecimal(text, value)) {
    if (end) *end = const_cast<char*>(after);
    return value;
  }
  return __real_strtod(text, end);
}
