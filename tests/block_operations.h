#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/twist.h"

namespace dice {

namespace detail {

// A test's parameter by its name, in GoogleTest's messages and ctest's names, rather than by
// its address, which changes from run to run.
inline void PrintTo(const BlockOperations* operations, std::ostream* out) {
  *out << operations->name;
}

}  // namespace detail

// Every set of block operations this build holds, by what it was compiled for, for a test to run
// each in turn.
inline std::vector<const detail::BlockOperations*> BuiltBlockOperations() {
  return {
      &detail::kPlainOperations,
#ifdef __SSE2__
      &detail::kSse2Operations,
#endif
#ifdef __x86_64__
      &detail::kAvx2Operations,
#endif
  };
}

// Whether this CPU runs `operations`: a test of a set it cannot run skips, as an illegal
// instruction would end the whole test program.
inline bool CpuRuns([[maybe_unused]] const detail::BlockOperations& operations) {
  [[maybe_unused]] const detail::CpuFeatures cpu = detail::ReadCpuFeatures();
#ifdef __x86_64__
  if (&operations == &detail::kAvx2Operations) {
    return cpu.avx2 && cpu.sse2;
  }
#endif
#ifdef __SSE2__
  if (&operations == &detail::kSse2Operations) {
    return cpu.sse2;
  }
#endif
  return true;
}

// The name of a test's row: the name of its operations.
inline std::string OperationsName(
    const testing::TestParamInfo<const detail::BlockOperations*>& row) {
  return std::string(row.param->name);
}

}  // namespace dice
