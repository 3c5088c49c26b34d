#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/base/Object.h"

// Who a callback belongs to, and which method it is.
struct CallOwner {
  CallOwner() = default;
  CallOwner(const Object& owner, bool keep);

  template <class Pointer>
  void Identify(Pointer pointer) {
    static_assert(sizeof pointer <= sizeof identity);
    std::memcpy(identity.data(), &pointer, sizeof pointer);
    identified = true;
  }

  std::shared_ptr<Lifetime> lifetime;
  std::shared_ptr<Object> kept;
  std::array<char, 2 * sizeof(void*)> identity{};
  bool identified = false;
  bool outlivesOwner = false;
};

// The result of Bind and Keep; it converts to any Action that can call it.
template <class Function>
struct Bound {
  CallOwner owner;
  Function function;
};

// The part of Action that does not depend on its arguments.
class ActionBase {
 public:
  // True when a callback was given, even if its owner has gone since.
  explicit operator bool() const { return m_Callable != nullptr; }
  // True when calling it would run something.
  bool IsAlive() const;
  bool IsOwnedBy(const Object* owner) const;
  // Null for a callback without an owner, or when the owner is gone.
  Object* Owner() const;

 protected:
  struct Callable {
    virtual ~Callable();
    CallOwner owner;
  };

  // Keeps the callback and its owner in memory for the length of one call.
  struct CallScope {
    explicit CallScope(const ActionBase& action);
    ~CallScope();
    std::shared_ptr<Callable> callable;
    std::shared_ptr<Object> owner;
  };

  void Adopt(Callable* callable, const CallOwner& owner);
  bool Equals(const ActionBase& other) const;

 private:
  std::shared_ptr<Callable> m_Callable;
};

// A stored callback. Calling an empty one, or one whose owner is destroyed, does nothing. Copies are equal, and so are
// two binds of one method on one object. A plain lambda may capture values and Refs, never `this` or a reference.
template <class... Args>
class Action : public ActionBase {
 public:
  Action() = default;
  Action(std::nullptr_t) {}

  template <class Function>
    requires(!std::is_same_v<Function, Action> && std::is_invocable_v<Function&, Args...>)
  Action(Function function) {
    CallOwner owner;
    if constexpr (std::is_pointer_v<Function>) owner.Identify(function);
    Adopt(new Holder<Function>(std::move(function)), owner);
  }

  template <class Function>
    requires std::is_invocable_v<Function&, Args...>
  Action(Bound<Function> bound) {
    Adopt(new Holder<Function>(std::move(bound.function)), bound.owner);
  }

  void operator()(Args... args) const {
    const CallScope scope(*this);
    if (scope.callable) static_cast<Typed&>(*scope.callable).Call(static_cast<Args&&>(args)...);
  }

  bool operator==(const Action& other) const { return Equals(other); }

 private:
  struct Typed : Callable {
    virtual void Call(Args... args) = 0;
  };
  template <class Function>
  struct Holder final : Typed {
    explicit Holder(Function&& held) : function(static_cast<Function&&>(held)) {}
    void Call(Args... args) override { function(static_cast<Args&&>(args)...); }
    Function function;
  };
};

template <class T, class Method>
struct MethodCall {
  T* self;
  Method method;

  template <class... Args>
  auto operator()(Args&&... args) const -> decltype(void((self->*method)(static_cast<Args&&>(args)...))) {
    (self->*method)(static_cast<Args&&>(args)...);
  }
};

template <class T, class Function>
auto BindTo(T* self, Function function, bool keep) {
  CallOwner owner(*self, keep);
  if constexpr (std::is_member_function_pointer_v<Function>) {
    owner.Identify(function);
    return Bound<MethodCall<T, Function>>{owner, {self, function}};
  } else {
    return Bound<Function>{owner, static_cast<Function&&>(function)};
  }
}

// A callback that is skipped once `owner` (`this`, a Ref or a Shared) is destroyed. A lambda may capture the owner.
template <class Owner, class Function>
auto Bind(const Owner& owner, Function function) {
  return BindTo(&*owner, static_cast<Function&&>(function), false);
}

// A callback that runs even after `owner` is destroyed, and keeps its fields in memory until then.
template <class Owner, class Function>
auto Keep(const Owner& owner, Function function) {
  return BindTo(&*owner, static_cast<Function&&>(function), true);
}
