#include "engine/base/Object.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/base/Ref.h"

namespace {

std::atomic<int> g_NextHashCode{1};

// Held for a few instructions at a time, and almost never wanted by two threads at once: a mutex would cost more than
// the work it guards, once for each object made and once for each freed.
class PoolLock {
 public:
  void lock() {
    while (m_Held.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
  }
  void unlock() { m_Held.clear(std::memory_order_release); }

 private:
  std::atomic_flag m_Held;
};

// Places of one size, side by side in large blocks, reused most recent first. Any thread may take and give back.
template <size_t Size>
class SlotPool {
 public:
  static void* Take() {
    const std::lock_guard guard(Lock());
    Slot*& free = Free();
    if (!free) Grow(free);
    return std::exchange(free, free->next);
  }

  static void Give(void* place) {
    const std::lock_guard guard(Lock());
    Free() = new (place) Slot{Free()};
  }

 private:
  union Slot {
    Slot* next;
    alignas(std::max_align_t) unsigned char bytes[Size];
  };
  static constexpr size_t kSlotsPerBlock = 4096;

  // Never freed, so that a lifetime may outlast the static objects at exit.
  static PoolLock& Lock() {
    static auto* lock = new PoolLock;
    return *lock;
  }
  static Slot*& Free() {
    static Slot* free = nullptr;
    return free;
  }
  static void Grow(Slot*& free) {
    Slot* block = new Slot[kSlotsPerBlock];
    for (size_t i = kSlotsPerBlock; i-- > 0;) free = new (&block[i]) Slot{free};
  }
};

// Every Ref test reads a lifetime. A frame of a large crowd tests thousands of them, and those of the nodes of one
// figure, made together, then share a few cache lines instead of lying wherever the heap had room.
template <class T>
struct LifetimeAllocator {
  using value_type = T;
  LifetimeAllocator() = default;
  template <class U>
  LifetimeAllocator(const LifetimeAllocator<U>&) {}

  T* allocate(size_t count) {
    if (count != 1) return std::allocator<T>().allocate(count);
    return static_cast<T*>(SlotPool<sizeof(T)>::Take());
  }
  void deallocate(T* place, size_t count) {
    if (count != 1) return std::allocator<T>().deallocate(place, count);
    SlotPool<sizeof(T)>::Give(place);
  }
  template <class U>
  bool operator==(const LifetimeAllocator<U>&) const {
    return true;
  }
};

std::shared_ptr<Lifetime> NewLifetime(Object* object) {
  return std::allocate_shared<Lifetime>(LifetimeAllocator<Lifetime>(), Lifetime{object});
}

}  // namespace

Object::Object() : m_Lifetime(NewLifetime(this)), m_HashCode(g_NextHashCode++) {}

Object::Object(const Object&) : Object() {}

Object::~Object() { m_Lifetime->object = nullptr; }

std::string Object::HashText() const { return std::to_string(m_HashCode); }

std::shared_ptr<Object> Object::Pin() const { return const_cast<Object*>(this)->weak_from_this().lock(); }

void Object::ExpireBindings() {
  m_Lifetime->object = nullptr;
  m_Lifetime = NewLifetime(this);
}

std::string ReadableTypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return name ? name.get() : type.name();
}

void ThrowBadHandle(const std::type_info& handle, bool wasSet) {
  throw std::runtime_error((wasSet ? "use of a dead " : "use of an empty ") + ReadableTypeName(handle));
}
