#pragma once

#include <string>
#include <utility>
#include <vector>

namespace dice::bench {

// What another machine needs to know to compare its figures with these: the CPU by name,
// family and model, the compiler with the flags of the build, and which block operations the
// generator runs on this CPU. Pairs of a name and a value, in the order they are printed.
std::vector<std::pair<std::string, std::string>> MachineContext();

}  // namespace dice::bench
