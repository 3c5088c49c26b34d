#pragma once

#include <memory>
#include <string>

class ClassInfo;
class Object;

// What handles and callbacks hold instead of the object. `object` is null once it is destroyed or freed.
struct Lifetime {
  Object* object = nullptr;
};

// Anything that can be held by a Ref or own a callback: nodes, components, observers, states, records.
// Make one with MakeShared, so that callbacks and routines can keep it in memory while they run.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object();
  Object(const Object&);  // A copy is a new object with an identity of its own.
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  // A counter that is never reused within a process.
  int GetHashCode() const { return m_HashCode; }
  std::string HashText() const;

  bool IsDestroyed() const { return m_Lifetime->object == nullptr; }
  const std::shared_ptr<Lifetime>& GetLifetime() const { return m_Lifetime; }

  // Keeps the memory alive while the result is held. Null for an object that is not shared-owned.
  std::shared_ptr<Object> Pin() const;

  virtual const ClassInfo& Class() const;
  void ListFields(auto&) {}
  static void ListMethods(auto&) {}

 protected:
  void MarkDestroyed() { m_Lifetime->object = nullptr; }

  // Kills every Ref and Bind handed out so far; the object itself lives on. For managers that are reset.
  void ExpireBindings();

 private:
  std::shared_ptr<Lifetime> m_Lifetime;
  int m_HashCode;
};
