/*
 * Keeps component classes by name and by type, and binds their fields and handlers late. add()
 * stores only how to make and bind a class; the first call to fields() or methods() reaches
 * bindNow(), which lets the stored binders fill both maps through addField() and addMethod().
 */
#include "engine/class_registry.h"

#include "engine/error.h"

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

void ClassInfo::bindNow() const {
  // Both binders are taken out and cleared before they run, so that one which asks for fields() or
  // methods() of this same class does not start the binding again.
  Binder own = bindOwn_;
  auto more = std::move(bindMore_);
  bindOwn_ = nullptr;
  bindMore_ = nullptr;
  auto& self = const_cast<ClassInfo&>(*this);
  if (own) own(self);
  // Runs second, and both maps overwrite on insertion, so a name bound again here replaces the
  // class's own.
  if (more) more(self);
}

void ClassInfo::addField(std::string_view name, FieldSetter setter) {
  fields_.insert_or_assign(std::string(name), std::move(setter));
}

void ClassInfo::addMethod(std::string_view name, MethodInfo::Arg arg,
                          std::function<void(Component&, const MethodArg&)> call) {
  methods_.insert_or_assign(std::string(name), MethodInfo{arg, std::move(call)});
}

ClassInfo& Registry::add(std::string_view name, const ClassMaker& maker) { return add(name, maker, nullptr); }

ClassInfo& Registry::add(std::string_view name, const ClassMaker& maker, std::function<void(ClassInfo&)> more) {
  // Replacing a class would make every asset that names it build the other one, unnoticed.
  if (byName_.contains(name)) throw EngineError("a class named '" + std::string(name) + "' is already registered");
  auto info = std::make_unique<ClassInfo>();
  info->name = name;
  info->create = maker.create;
  info->bindOwn_ = maker.bind;
  info->bindMore_ = std::move(more);
  ClassInfo& ref = *info;
  // A type registered under two names is found by type as the one added last. The pointer stays
  // valid after the move below, as only the owning pointer moves and not the ClassInfo.
  byType_[std::type_index(*maker.type)] = &ref;
  byName_.emplace(std::string(name), std::move(info));
  return ref;
}

const ClassInfo* Registry::find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

}  // namespace engine
