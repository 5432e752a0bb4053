#pragma once

#include <cstdint>

namespace dice::bench {

// Heap allocations made by this process so far, counted by its replacements of every form of
// operator new.
std::int64_t AllocationCount();

}  // namespace dice::bench
