// The web programs link with --wrap=strtod --wrap=strtof (cmake/web.cmake): every call of those, the
// JSON parser's and the trace's number formatting included, comes here first and reaches the C
// library's only for what readShortDecimal cannot read exactly.
#include "app/web/short_decimal.h"

extern "C" double __real_strtod(const char* text, char** end);
extern "C" float __real_strtof(const char* text, char** end);

namespace {

template <class Real>
Real readNumber(const char* text, char** end, Real (*library)(const char*, char**)) {
  Real value;
  if (const char* after = app::readShortDecimal(text, value)) {
    if (end) *end = const_cast<char*>(after);
    return value;
  }
  return library(text, end);
}

}  // namespace

extern "C" double __wrap_strtod(const char* text, char** end) { return readNumber(text, end, __real_strtod); }
extern "C" float __wrap_strtof(const char* text, char** end) { return readNumber(text, end, __real_strtof); }
