#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Object.h"
#include "engine/reflection/Value.h"

// Makes an Object known by name, with the fields that templates may set. It goes first in the class, and
// REGISTER(Name) goes in its .cpp file. `Base::` then names the base class.
#define REFLECTED(Name, BaseClass, ...)    \
 public:                                   \
  using Self = Name;                       \
  using Base = BaseClass;                  \
  static const ClassInfo& StaticClass();   \
  const ClassInfo& Class() const override; \
  DERIVED_FIELDS(Base, __VA_ARGS__)        \
 private:

// Names the methods that templates and animation events may call. Each takes nothing, or one text, int or float.
#define METHODS(...)                                                      \
 public:                                                                  \
  static void ListMethods(auto& list) {                                   \
    Base::ListMethods(list);                                              \
    REFLECTION_RESCAN(REFLECTION_RESCAN(REFLECTION_METHODS(__VA_ARGS__))) \
  }                                                                       \
                                                                          \
 private:

#define REGISTER(Name)                                               \
  const ClassInfo& Name::StaticClass() {                             \
    static const ClassInfo& info = ClassInfo::Register<Name>(#Name); \
    return info;                                                     \
  }                                                                  \
  const ClassInfo& Name::Class() const { return StaticClass(); }     \
  [[maybe_unused]] static const ClassInfo& kRegistered##Name = Name::StaticClass();

#define REFLECTION_RESCAN(...) REFLECTION_RESCAN4(REFLECTION_RESCAN4(REFLECTION_RESCAN4(__VA_ARGS__)))
#define REFLECTION_RESCAN4(...) REFLECTION_RESCAN1(REFLECTION_RESCAN1(REFLECTION_RESCAN1(__VA_ARGS__)))
#define REFLECTION_RESCAN1(...) __VA_ARGS__
#define REFLECTION_PARENS ()
#define REFLECTION_METHODS_AGAIN() REFLECTION_METHODS
#define REFLECTION_METHODS(Method, ...)                                                                           \
  list.template Add<Self>(#Method, [](auto& self, auto... argument) -> decltype(void(self.Method(argument...))) { \
    self.Method(argument...);                                                                                     \
  });                                                                                                             \
  __VA_OPT__(REFLECTION_METHODS_AGAIN REFLECTION_PARENS(__VA_ARGS__))

// The methods of a class that can be called by name. The argument travels as text and is read as the method needs it.
class MethodList {
 public:
  using Caller = void (*)(Object& self, const std::string& argument);

  template <class T, class Method>
  void Add(std::string_view name, Method) {
    m_Methods.emplace_back(name, [](Object& object, const std::string& argument) {
      T& self = static_cast<T&>(object);
      if constexpr (std::is_invocable_v<Method, T&, std::string>) {
        Method()(self, argument);
      } else if constexpr (std::is_invocable_v<Method, T&, int>) {
        Method()(self, Number{argument});
      } else {
        Method()(self);
      }
    });
  }

  // Null when there is none.
  Caller Find(std::string_view name) const;

 private:
  struct Number {
    const std::string& text;
    double Read() const;
    template <class T>
      requires std::is_arithmetic_v<T>
    operator T() const {
      return static_cast<T>(Read());
    }
  };

  std::vector<std::pair<std::string_view, Caller>> m_Methods;
};

class Component;

// A class known by name.
class ClassInfo {
 public:
  // Null when no class has that name.
  static const ClassInfo* Find(std::string_view name);
  static std::vector<const ClassInfo*> All();

  // The object's fields as a record.
  Value FieldsOf(Object& object) const { return m_ValueOf ? m_ValueOf(object) : ValueOf(object); }
  // Null for an abstract class. The object and its count of owners share one allocation.
  std::shared_ptr<Object> Create() const { return m_Create ? m_Create() : nullptr; }
  // The same as a component, without a cast; null for a class that is none.
  std::shared_ptr<Component> CreateComponent() const { return m_CreateComponent ? m_CreateComponent() : nullptr; }
  bool IsAbstract() const { return m_Create == nullptr; }
  bool IsA(const ClassInfo& other) const;

  template <class T>
  static const ClassInfo& Register(std::string_view name) {
    ClassInfo& info = Add(name);
    info.m_ValueOf = [](Object& object) { return ValueOf(static_cast<T&>(object)); };
    info.size = sizeof(T);
    if constexpr (std::is_default_constructible_v<T>) {
      info.m_Create = []() -> std::shared_ptr<Object> { return std::make_shared<T>(); };
      // Component may be only declared here, and then T is none.
      if constexpr (std::is_base_of_v<Component, T>) {
        info.m_CreateComponent = []() -> std::shared_ptr<Component> { return std::make_shared<T>(); };
      }
    }
    if constexpr (requires { T::Base::StaticClass(); }) info.m_Base = &T::Base::StaticClass();
    T::ListMethods(info.methods);

    // Only components that override a per-frame hook are visited each frame. A hook that cannot be named from here
    // is a private override.
    using Inherited = void (Component::*)();
    info.hasFixedTick = !requires {
      { &T::FixedFrameTick } -> std::same_as<Inherited>;
    };
    info.hasTick = !requires {
      { &T::FrameTick } -> std::same_as<Inherited>;
    };
    info.hasLateTick = !requires {
      { &T::LateFrameTick } -> std::same_as<Inherited>;
    };
    info.hasAfterRender = !requires {
      { &T::OnAfterRender } -> std::same_as<Inherited>;
    };
    return info;
  }

  std::string name;
  size_t size = 0;  // Of an object of exactly this class.
  MethodList methods;
  bool hasFixedTick = false, hasTick = false, hasLateTick = false, hasAfterRender = false;

 private:
  static ClassInfo& Add(std::string_view name);

  const ClassInfo* m_Base = nullptr;
  std::shared_ptr<Object> (*m_Create)() = nullptr;
  std::shared_ptr<Component> (*m_CreateComponent)() = nullptr;
  Value (*m_ValueOf)(Object&) = nullptr;
};

// Calls a method named in METHODS. False when the object has none of that name.
bool CallMethod(Object& object, std::string_view method, const std::string& argument = "");
