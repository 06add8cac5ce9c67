// The registry of component classes: each class is registered by name with its fields (filled from
// assets) and its handlers (reached by name from buttons, animation events and delayed calls).
//
//   void PlayManager::bind(engine::ClassBinder<PlayManager>& b) {
//     b.field("stageno", &PlayManager::stageno).method("stageON", &PlayManager::stageON);
//   }
//   registry.add<PlayManager>("PlayManager");
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "engine/component.h"
#include "engine/load_context.h"

namespace engine {

struct MethodInfo {
  enum class Arg { None, Int, String };
  Arg arg = Arg::None;
  std::function<void(Component&, const MethodArg&)> call;
};

// A class's fields and handlers are bound when first asked for: most classes (the stages') are not
// used at the start, and binding them all there costs the browser build a first compile of each.
class ClassInfo {
 public:
  using FieldSetter = std::function<void(Component&, const nlohmann::json&, LoadContext&)>;
  using FieldMap = std::map<std::string, FieldSetter, std::less<>>;
  using MethodMap = std::map<std::string, MethodInfo, std::less<>>;

  std::string name;
  std::function<std::unique_ptr<Component>()> create;

  const FieldMap& fields() const {
    bind();
    return fields_;
  }
  const MethodMap& methods() const {
    bind();
    return methods_;
  }
  const MethodInfo* findMethod(std::string_view method) const {
    const MethodMap& all = methods();
    auto it = all.find(method);
    return it == all.end() ? nullptr : &it->second;
  }

 private:
  template <class T>
  friend class ClassBinder;
  friend class Registry;

  void bind() const {
    if (!binder_) return;
    auto binder = std::move(binder_);
    binder_ = nullptr;
    binder(const_cast<ClassInfo&>(*this));
  }

  mutable std::function<void(ClassInfo&)> binder_;
  FieldMap fields_;
  MethodMap methods_;
};

// Returns a readable name of an argument kind, for messages.
const char* argKindName(MethodInfo::Arg arg);
// True when ARG can be passed to a handler taking KIND.
bool argFits(MethodInfo::Arg kind, const MethodArg& arg);

template <class T>
class ClassBinder {
 public:
  explicit ClassBinder(ClassInfo& info) : info_(info) {}

  // Binds asset field NAME to MEMBER.
  template <class V, class Owner>
  ClassBinder& field(const std::string& name, V Owner::*member) {
    info_.fields_[name] = [member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
      readValue(j, static_cast<T&>(c).*member, ctx);
    };
    return *this;
  }
  // Binds asset fields in pairs: fields("pen", &Stage::pen, "kami", &Stage::kami, ...).
  template <class V, class Owner, class... Rest>
  ClassBinder& fields(const std::string& name, V Owner::*member, Rest&&... rest) {
    field(name, member);
    if constexpr (sizeof...(Rest) > 0) fields(std::forward<Rest>(rest)...);
    return *this;
  }
  // Binds handler NAME to a function of the component, for handlers written where they are bound.
  ClassBinder& method(const std::string& name, std::function<void(T&)> fn) {
    info_.methods_[name] = {MethodInfo::Arg::None,
                            [fn = std::move(fn)](Component& c, const MethodArg&) { fn(static_cast<T&>(c)); }};
    return *this;
  }
  // Binds handler NAME (no argument, one integer or one string).
  template <class Owner>
  ClassBinder& method(const std::string& name, void (Owner::*fn)()) {
    info_.methods_[name] = {MethodInfo::Arg::None,
                            [fn](Component& c, const MethodArg&) { (static_cast<T&>(c).*fn)(); }};
    return *this;
  }
  template <class Owner>
  ClassBinder& method(const std::string& name, void (Owner::*fn)(int)) {
    info_.methods_[name] = {MethodInfo::Arg::Int, [fn](Component& c, const MethodArg& a) {
                              (static_cast<T&>(c).*fn)(std::get<int>(a));
                            }};
    return *this;
  }
  template <class Owner>
  ClassBinder& method(const std::string& name, void (Owner::*fn)(const std::string&)) {
    info_.methods_[name] = {MethodInfo::Arg::String, [fn](Component& c, const MethodArg& a) {
                              (static_cast<T&>(c).*fn)(std::get<std::string>(a));
                            }};
    return *this;
  }

 private:
  ClassInfo& info_;
};

template <class T>
concept Bindable = requires(ClassBinder<T>& b) {
  T::bind(b);
};

class Registry {
 public:
  // Registers class T under NAME; T::bind(ClassBinder<T>&) declares its fields and handlers, and
  // MORE (if given) binds more after them. Both run when the class's fields or handlers are first
  // asked for.
  template <class T>
  ClassInfo& add(const std::string& name, std::function<void(ClassBinder<T>&)> more = nullptr) {
    auto info = std::make_unique<ClassInfo>();
    info->name = name;
    info->create = [] { return std::unique_ptr<Component>(new T()); };
    if (Bindable<T> || more)
      info->binder_ = [more = std::move(more)](ClassInfo& bound) {
        ClassBinder<T> binder(bound);
        if constexpr (Bindable<T>) T::bind(binder);
        if (more) more(binder);
      };
    ClassInfo& ref = *info;
    if (auto old = byName_.find(name); old != byName_.end())  // re-registered: forget the old class
      std::erase_if(byType_, [&](const auto& entry) { return entry.second == old->second.get(); });
    byType_[std::type_index(typeid(T))] = &ref;
    byName_[name] = std::move(info);
    return ref;
  }
  // The class registered under NAME, or null.
  const ClassInfo* find(std::string_view name) const;
  // The class of type T, or null.
  template <class T>
  const ClassInfo* findType() const {
    auto it = byType_.find(std::type_index(typeid(T)));
    return it == byType_.end() ? nullptr : it->second;
  }
  const std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>>& all() const { return byName_; }

 private:
  std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> byName_;
  std::unordered_map<std::type_index, const ClassInfo*> byType_;
};

}  // namespace engine
