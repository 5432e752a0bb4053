#include "bench/machine.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "bench/build_flags.h"
#include "engine/twist.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace dice::bench {

namespace {

#if defined(__x86_64__) || defined(__i386__)

// The name the CPU gives itself, e.g. "AMD EPYC 7B13 64-Core Processor", and its family, model
// and stepping as the kernel reports them in /proc/cpuinfo.
std::string CpuName() {
  std::string name;
  // GCC's <cpuid.h> gives the highest leaf as unsigned, Clang's as int: read as the leaf it is.
  if (static_cast<unsigned>(__get_cpuid_max(0x80000000U, nullptr)) >= 0x80000004U) {
    std::array<char, 49> brand{};
    for (std::size_t leaf = 0; leaf < 3; ++leaf) {
      std::array<unsigned, 4> regs{};
      auto& [eax, ebx, ecx, edx] = regs;
      __get_cpuid(0x80000002U + static_cast<unsigned>(leaf), &eax, &ebx, &ecx, &edx);
      std::memcpy(brand.data() + sizeof regs * leaf, regs.data(), sizeof regs);
    }
    name = brand.data();
    const auto first = name.find_first_not_of(' ');
    const auto last = name.find_last_not_of(' ');
    name = first == std::string::npos ? "" : name.substr(first, last - first + 1);
  }
  unsigned eax = 0;
  unsigned ebx = 0;
  unsigned ecx = 0;
  unsigned edx = 0;
  if (__get_cpuid(1U, &eax, &ebx, &ecx, &edx) == 0) {
    return name.empty() ? "unknown x86 CPU" : name;
  }
  // The extended fields count only past the base ones' range, as the kernel reads them.
  unsigned family = (eax >> 8U) & 0xFU;
  unsigned model = (eax >> 4U) & 0xFU;
  if (family == 0xFU) {
    family += (eax >> 20U) & 0xFFU;
  }
  if (family >= 6U) {
    model += ((eax >> 16U) & 0xFU) << 4U;
  }
  return (name.empty() ? std::string("x86 CPU") : name) + ", family " + std::to_string(family) +
         " model " + std::to_string(model) + " stepping " + std::to_string(eax & 0xFU);
}

#else

std::string CpuName() { return "unknown (not x86)"; }

#endif

}  // namespace

std::vector<std::pair<std::string, std::string>> MachineContext() {
  std::string flags = DICETALLY_CXX_FLAGS;
  flags += flags.empty() ? "" : " ";
  flags += "(" DICETALLY_BUILD_TYPE ")";
  return {
      {"cpu", CpuName()},
      {"compiler", DICETALLY_COMPILER},
      {"flags", flags},
      {"generator blocks", std::string(detail::CpuBlockOperations().name)},
  };
}

}  // namespace dice::bench
