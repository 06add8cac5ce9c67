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
#include <typeinfo>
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
  using Factory = std::unique_ptr<Component> (*)();
  using Binder = void (*)(ClassInfo&);

  std::string name;
  Factory create = nullptr;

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
    if (bindOwn_ || bindMore_) bindNow();
  }
  void bindNow() const;
  // Out of line, so that each field or handler bound costs its class's binding one call.
  void addField(std::string_view name, FieldSetter setter);
  void addMethod(std::string_view name, MethodInfo::Arg arg, std::function<void(Component&, const MethodArg&)> call);

  mutable Binder bindOwn_ = nullptr;
  mutable std::function<void(ClassInfo&)> bindMore_;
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
  ClassBinder& field(std::string_view name, V Owner::*member) {
    info_.addField(name, [member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
      readValue(j, static_cast<T&>(c).*member, ctx);
    });
    return *this;
  }
  // Binds asset fields in pairs: fields("pen", &Stage::pen, "kami", &Stage::kami, ...).
  template <class V, class Owner, class... Rest>
  ClassBinder& fields(std::string_view name, V Owner::*member, Rest&&... rest) {
    field(name, member);
    if constexpr (sizeof...(Rest) > 0) fields(std::forward<Rest>(rest)...);
    return *this;
  }
  // Binds handler NAME to a function of the component, for handlers written where they are bound.
  ClassBinder& method(std::string_view name, std::function<void(T&)> fn) {
    info_.addMethod(name, MethodInfo::Arg::None,
                    [fn = std::move(fn)](Component& c, const MethodArg&) { fn(static_cast<T&>(c)); });
    return *this;
  }
  // Binds handler NAME (no argument, one integer or one string).
  template <class Owner>
  ClassBinder& method(std::string_view name, void (Owner::*fn)()) {
    info_.addMethod(name, MethodInfo::Arg::None, [fn](Component& c, const MethodArg&) { (static_cast<T&>(c).*fn)(); });
    return *this;
  }
  template <class Owner>
  ClassBinder& method(std::string_view name, void (Owner::*fn)(int)) {
    info_.addMethod(name, MethodInfo::Arg::Int,
                    [fn](Component& c, const MethodArg& a) { (static_cast<T&>(c).*fn)(std::get<int>(a)); });
    return *this;
  }
  template <class Owner>
  ClassBinder& method(std::string_view name, void (Owner::*fn)(const std::string&)) {
    info_.addMethod(name, MethodInfo::Arg::String,
                    [fn](Component& c, const MethodArg& a) { (static_cast<T&>(c).*fn)(std::get<std::string>(a)); });
    return *this;
  }

 private:
  ClassInfo& info_;
};

template <class T>
concept Bindable = requires(ClassBinder<T>& b) {
  T::bind(b);
};

// What registering a class takes besides its name: its type, how to make one and how to bind its
// fields and handlers (null: nothing to bind). A plain value, so that a table of classes registers
// them with no code of its own per class.
struct ClassMaker {
  const std::type_info* type = nullptr;
  ClassInfo::Factory create = nullptr;
  ClassInfo::Binder bind = nullptr;
};

template <class T>
std::unique_ptr<Component> makeComponent() {
  return std::make_unique<T>();
}
template <class T>
void bindComponent(ClassInfo& info) {
  ClassBinder<T> binder(info);
  T::bind(binder);
}
template <class T>
constexpr ClassInfo::Binder binderOf() {
  if constexpr (Bindable<T>)
    return &bindComponent<T>;
  else
    return nullptr;
}
// How class T is made and bound.
template <class T>
inline constexpr ClassMaker kClassMaker{&typeid(T), &makeComponent<T>, binderOf<T>()};

class Registry {
 public:
  // Registers the class MAKER describes under NAME; its own binding runs when its fields or handlers
  // are first asked for. A second class under one NAME is an EngineError that names it.
  ClassInfo& add(std::string_view name, const ClassMaker& maker);
  // The same, with MORE bound after the class's own.
  ClassInfo& add(std::string_view name, const ClassMaker& maker, std::function<void(ClassInfo&)> more);
  // Registers class T under NAME; T::bind(ClassBinder<T>&) declares its fields and handlers.
  template <class T>
  ClassInfo& add(std::string_view name) {
    return add(name, kClassMaker<T>);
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
