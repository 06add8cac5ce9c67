#include "engine/class_registry.h"

namespace engine {

const char* argKindName(MethodInfo::Arg arg) {
  switch (arg) {
    case MethodInfo::Arg::None: return "no argument";
    case MethodInfo::Arg::Int: return "an integer";
    case MethodInfo::Arg::String: return "a string";
  }
  return "?";
}

bool argFits(MethodInfo::Arg kind, const MethodArg& arg) {
  switch (kind) {
    case MethodInfo::Arg::None: return std::holds_alternative<std::monostate>(arg);
    case MethodInfo::Arg::Int: return std::holds_alternative<int>(arg);
    case MethodInfo::Arg::String: return std::holds_alternative<std::string>(arg);
  }
  return false;
}

const ClassInfo* Registry::find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

}  // namespace engine
