/*
 * Holds the registry of classes by name and runs methods by name on their objects. REGISTER fills
 * it through Add during static initialisation.
 */
#include "engine/reflection/ClassInfo.h"

#include <map>
#include <stdexcept>

#include "engine/base/Strings.h"

namespace {

// Made on first use, as registrations from other files may come in any order. Map entries stay in
// place, so pointers to them remain good as more are added.
std::map<std::string, ClassInfo, std::less<>>& Classes() {
  static auto* classes = new std::map<std::string, ClassInfo, std::less<>>;
  return *classes;
}

}  // namespace

MethodList::Caller MethodList::Find(std::string_view name) const {
  // Backwards, because ListMethods lists the base's methods first: a derived class's method of the
  // same name wins.
  for (auto method = m_Methods.rbegin(); method != m_Methods.rend(); ++method) {
    if (method->first == name) return method->second;
  }
  return nullptr;
}

// Text that does not parse as a number reads as 0.
double MethodList::Number::Read() const { return ParseNumber(text).value_or(0); }

const ClassInfo* ClassInfo::Find(std::string_view name) {
  const auto found = Classes().find(name);
  return found == Classes().end() ? nullptr : &found->second;
}

std::vector<const ClassInfo*> ClassInfo::All() {
  std::vector<const ClassInfo*> all;
  for (const auto& [name, info] : Classes()) all.push_back(&info);
  return all;
}

bool ClassInfo::IsA(const ClassInfo& other) const { return this == &other || (m_Base && m_Base->IsA(other)); }

ClassInfo& ClassInfo::Add(std::string_view name) {
  const auto [entry, added] = Classes().try_emplace(std::string(name));
  if (!added) throw std::logic_error("two classes are registered as " + entry->first);
  entry->second.name = name;
  return entry->second;
}

const ClassInfo& Object::Class() const {
  static const ClassInfo* unnamed = new ClassInfo;
  return *unnamed;
}

bool CallMethod(Object& object, std::string_view method, const std::string& argument) {
  const MethodList::Caller caller = object.Class().methods.Find(method);
  if (!caller) return false;
  // Holds on to the object during the call, in case the method drops its last owner.
  const auto pinned = object.Pin();
  caller(object, argument);
  return true;
}
