#pragma once

#include <sys/mman.h>

#include <new>
#include <type_traits>

#include "drive/DriveFailure.h"

// One value that this process shares with the children it starts afterwards. What a child wrote is still there when
// it has crashed or been killed.
template <class T>
class SharedMemory {
  static_assert(std::is_trivially_destructible_v<T>, "the heap is not shared");

 public:
  SharedMemory() {
    void* memory = mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw DriveFailure("cannot map shared memory");
    m_Value = new (memory) T();
  }
  ~SharedMemory() { munmap(m_Value, sizeof(T)); }
  SharedMemory(const SharedMemory&) = delete;
  SharedMemory& operator=(const SharedMemory&) = delete;

  T& operator*() const { return *m_Value; }
  T* operator->() const { return m_Value; }

 private:
  T* m_Value;
};
