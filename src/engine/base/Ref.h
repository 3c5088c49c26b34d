#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/base/Object.h"

std::string ReadableTypeName(const std::type_info& type);
[[noreturn]] void ThrowBadHandle(const std::type_info& handle, bool wasSet);

// dynamic_cast<T*>(from). For objects of one class a cast always fails or always moves the pointer by the same amount,
// so the answer is kept, per thread, for the last few classes that were asked about: finding a component by type or
// binding a field asks about the same few classes again and again, and a cast that fails searches every base. (That
// holds while no class has virtual bases, which may lie elsewhere while an object of a derived class is being made.)
template <class T, class From>
T* KnownCast(From* from) {
  if (!from) return nullptr;
  struct Answer {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
    bool fits = false;
  };
  thread_local std::array<Answer, 8> answers{};
  thread_local size_t next = 0;
  const std::type_info* type = &typeid(*from);
  auto* const start = reinterpret_cast<char*>(from);
  for (const Answer& answer : answers) {
    if (answer.type == type) return answer.fits ? reinterpret_cast<T*>(start + answer.offset) : nullptr;
  }
  T* const to = dynamic_cast<T*>(from);
  answers[next++ % answers.size()] = {type, to ? reinterpret_cast<char*>(to) - start : 0, to != nullptr};
  return to;
}

// A weak, checked handle on an Object (or on an interface that one implements). It tests false once the target is
// destroyed; using it then throws. T may be only forward-declared where the Ref is merely stored.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(U* target) : m_Target(target) {
    if (!target) return;
    if constexpr (std::is_base_of_v<Object, U>) {
      m_Lifetime = static_cast<const Object*>(target)->GetLifetime();
    } else {
      m_Lifetime = dynamic_cast<const Object&>(*target).GetLifetime();
    }
  }

  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const std::shared_ptr<U>& target) : Ref(target.get()) {}

  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Ref(const Ref<U>& other) : m_Target(other.Get()), m_Lifetime(other.m_Lifetime) {}

  explicit operator bool() const { return m_Lifetime && m_Lifetime->object; }

  // Null when empty or dead. Do not store the pointer.
  T* Get() const { return *this ? m_Target : nullptr; }
  Object* GetObject() const { return m_Lifetime ? m_Lifetime->object : nullptr; }

  T* operator->() const {
    if (!m_Lifetime || !m_Lifetime->object) ThrowBadHandle(typeid(Ref), m_Lifetime != nullptr);
    return m_Target;
  }
  T& operator*() const { return *operator->(); }

  // A checked cast: empty when the target is gone or is no U.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(KnownCast<U>(GetObject()));
  }

  // Two handles are equal when they were made from the same object, even after it is gone.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return m_Lifetime == other.m_Lifetime;
  }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return !*this; }

 private:
  template <class>
  friend class Ref;

  T* m_Target = nullptr;
  std::shared_ptr<Lifetime> m_Lifetime;
};

template <class T>
Ref(T*) -> Ref<T>;

// A Ref in a component's field list that its template may leave unbound.
template <class T>
class OptionalRef : public Ref<T> {
 public:
  using Ref<T>::Ref;
  OptionalRef(const Ref<T>& other) : Ref<T>(other) {}
};

// A shared pointer that throws instead of crashing when it is empty: for table rows, saved entries and plain objects.
template <class T>
class Shared : public std::shared_ptr<T> {
 public:
  using std::shared_ptr<T>::shared_ptr;
  Shared(std::shared_ptr<T> other) : std::shared_ptr<T>(std::move(other)) {}

  T* operator->() const {
    T* target = this->get();
    if (!target) ThrowBadHandle(typeid(Shared), false);
    return target;
  }
  T& operator*() const { return *operator->(); }

  template <class U>
  Shared<U> As() const {
    return std::dynamic_pointer_cast<U>(*this);
  }
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
  return std::shared_ptr<T>(new T(std::forward<Args>(args)...));
}
