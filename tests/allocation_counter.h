// Counts what a piece of code allocates, for the tests that hold loops to allocating nothing.
// Include it in exactly one file of a test program: it replaces the program's global allocation
// functions.
#pragma once

#include <cstdlib>
#include <new>

namespace jadvalon::testing {

// Allocations made while an AllocationCounter is counting.
class AllocationCounter {
 public:
  AllocationCounter() {
    allocations() = 0;
    counting() = true;
  }
  ~AllocationCounter() { counting() = false; }
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;

  // Stops counting and says how many allocations there were.
  long stop() {
    counting() = false;
    return allocations();
  }

  static void* allocate(std::size_t size) {
    if (counting()) ++allocations();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
  }

 private:
  static bool& counting() {
    static bool value = false;
    return value;
  }
  static long& allocations() {
    static long value = 0;
    return value;
  }
};

}  // namespace jadvalon::testing

void* operator new(std::size_t size) {
  return jadvalon::testing::AllocationCounter::allocate(size);
}
void* operator new[](std::size_t size) {
  return jadvalon::testing::AllocationCounter::allocate(size);
}
// The library's own nothrow requests (std::stable_sort's temporary buffer) must come from the
// same heap the replaced deletes return to, and they count too.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return jadvalon::testing::AllocationCounter::allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return jadvalon::testing::AllocationCounter::allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
