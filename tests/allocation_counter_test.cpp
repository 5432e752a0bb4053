// The benchmarks' allocation counter counts every allocation through operator new, whatever its
// form, and each form's memory goes back through its delete (which the sanitizer build checks).
#include "test_support/allocation_counter.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <new>

namespace dice::bench {
namespace {

// A type that the aligned forms of operator new allocate.
struct alignas(64) CacheLine {
  unsigned char bytes[64];
};

// Stores the pointer where the compiler must see it, so that it may not leave the allocation
// out, as it may an unused new-expression.
template <typename T>
T* Kept(T* pointer) {
  T* volatile kept = pointer;
  return kept;
}

bool AlignedTo64(const void* pointer) {
  return reinterpret_cast<std::uintptr_t>(pointer) % 64 == 0;
}

TEST(AllocationCounter, CountsEveryFormOfNew) {
  struct Form {
    const char* name;
    bool (*allocateAndFree)();  // whether the memory had the alignment asked for
  };
  const Form forms[] = {
      {"new",
       [] {
         delete Kept(new int(1));
         return true;
       }},
      {"new[]",
       [] {
         delete[] Kept(new int[3]);
         return true;
       }},
      {"nothrow new",
       [] {
         delete Kept(new (std::nothrow) int(1));
         return true;
       }},
      {"nothrow new[]",
       [] {
         delete[] Kept(new (std::nothrow) int[3]);
         return true;
       }},
      {"aligned new",
       [] {
         CacheLine* line = Kept(new CacheLine);
         const bool aligned = AlignedTo64(line);
         delete line;
         return aligned;
       }},
      {"aligned new[]",
       [] {
         CacheLine* lines = Kept(new CacheLine[3]);
         const bool aligned = AlignedTo64(lines);
         delete[] lines;
         return aligned;
       }},
      {"aligned nothrow new",
       [] {
         CacheLine* line = Kept(new (std::nothrow) CacheLine);
         const bool aligned = AlignedTo64(line);
         delete line;
         return aligned;
       }},
      {"aligned nothrow new[]",
       [] {
         CacheLine* lines = Kept(new (std::nothrow) CacheLine[3]);
         const bool aligned = AlignedTo64(lines);
         delete[] lines;
         return aligned;
       }},
  };
  for (const Form& form : forms) {
    const std::int64_t before = AllocationCount();
    const bool aligned = form.allocateAndFree();
    const std::int64_t counted = AllocationCount() - before;
    EXPECT_EQ(counted, 1) << form.name;
    EXPECT_TRUE(aligned) << form.name;
  }
}

}  // namespace
}  // namespace dice::bench
