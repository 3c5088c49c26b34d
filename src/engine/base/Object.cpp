#include "engine/base/Object.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <stdexcept>

#include "engine/base/Ref.h"

namespace {
std::atomic<int> g_NextHashCode{1};
}

Object::Object() : m_Lifetime(std::make_shared<Lifetime>(Lifetime{this})), m_HashCode(g_NextHashCode++) {}

Object::Object(const Object&) : Object() {}

Object::~Object() { m_Lifetime->object = nullptr; }

std::string Object::HashText() const { return std::to_string(m_HashCode); }

std::shared_ptr<Object> Object::Pin() const { return const_cast<Object*>(this)->weak_from_this().lock(); }

void Object::ExpireBindings() {
  m_Lifetime->object = nullptr;
  m_Lifetime = std::make_shared<Lifetime>(Lifetime{this});
}

std::string ReadableTypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return name ? name.get() : type.name();
}

void ThrowBadHandle(const std::type_info& handle, bool wasSet) {
  throw std::runtime_error((wasSet ? "use of a dead " : "use of an empty ") + ReadableTypeName(handle));
}
