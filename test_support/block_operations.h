#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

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

// The fastest operations this build holds for a CPU that has AVX2 and SSE2, and for one that has
// SSE2 alone: AVX2 is built only for x86-64, SSE2 only where the compiler targets it.
#if defined(__x86_64__)
inline constexpr std::string_view kWithAvx2 = "avx2";
#elif defined(__SSE2__)
inline constexpr std::string_view kWithAvx2 = "sse2";
#else
inline constexpr std::string_view kWithAvx2 = "plain";
#endif
#ifdef __SSE2__
inline constexpr std::string_view kWithSse2 = "sse2";
#else
inline constexpr std::string_view kWithSse2 = "plain";
#endif

struct Choice {
  const char* cpu;
  detail::CpuFeatures features;
  std::string_view operations;
};

// What each kind of CPU gets. The AVX2 code is compiled for everything AVX2 implies, so a CPU
// that claims AVX2 without SSE2 gets the plain loops.
inline constexpr Choice kChoices[] = {
    {"AVX2 and SSE2", {.sse2 = true, .avx2 = true}, kWithAvx2},
    {"SSE2 without AVX2", {.sse2 = true, .avx2 = false}, kWithSse2},
    {"neither", {.sse2 = false, .avx2 = false}, "plain"},
    {"AVX2 without SSE2", {.sse2 = false, .avx2 = true}, "plain"},
};

// The row of kChoices for a CPU with `features`.
inline const Choice& ChoiceFor(detail::CpuFeatures features) {
  for (const Choice& choice : kChoices) {
    if (choice.features.sse2 == features.sse2 && choice.features.avx2 == features.avx2) {
      return choice;
    }
  }
  return kChoices[0];  // unreachable: the rows cover every pair
}

// The CPU's features as its CPUID instruction reports them, read here apart from the engine's own
// reading. Under an emulator this is the emulated CPU, which /proc/cpuinfo is not. AVX2 counts
// only where the system saves the AVX registers (OSXSAVE, and XCR0's SSE and AVX bits), since
// code using them cannot run otherwise.
inline detail::CpuFeatures CpuidFeatures() {
  detail::CpuFeatures features;
#if defined(__x86_64__) || defined(__i386__)
  unsigned eax = 0;
  unsigned ebx = 0;
  unsigned ecx = 0;
  unsigned edx = 0;
  if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0) {
    return features;
  }
  features.sse2 = (edx & bit_SSE2) != 0;
  bool avxSaved = false;
  if ((ecx & bit_OSXSAVE) != 0) {
    unsigned xcr0 = 0;
    unsigned xcr0High = 0;
    __asm__("xgetbv" : "=a"(xcr0), "=d"(xcr0High) : "c"(0));
    avxSaved = (xcr0 & 0x6U) == 0x6U;
  }
  if (__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) != 0) {
    features.avx2 = avxSaved && (ebx & bit_AVX2) != 0;
  }
#endif
  return features;
}

// The name of a test's row: the name of its operations.
inline std::string OperationsName(
    const testing::TestParamInfo<const detail::BlockOperations*>& row) {
  return std::string(row.param->name);
}

}  // namespace dice
