#include <cstddef>
#include <cstdio>
#include <limits>
#include <memory>
#include <string_view>

// Commits the fault its one argument names, for the tests that the sanitizers stop it there:
// "heap-buffer-overflow" reads one past the end of a heap block, "signed-integer-overflow" adds
// one to the largest int. The faulty values come from the argument count, so that the compiler
// cannot fold them away. Exits 1 when the fault went by unseen, 2 on a wrong call.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: sanitizer_probe heap-buffer-overflow|signed-integer-overflow\n", stderr);
    return 2;
  }
  const std::string_view fault = argv[1];
  if (fault == "heap-buffer-overflow") {
    constexpr std::size_t kSize = 4;
    const auto block = std::make_unique<int[]>(kSize);
    const auto past_end = kSize - 2 + static_cast<std::size_t>(argc);  // kSize, with argc 2
    std::printf("%d\n", block[past_end]);
  } else if (fault == "signed-integer-overflow") {
    const int largest = std::numeric_limits<int>::max() - 2 + argc;  // the largest, with argc 2
    std::printf("%d\n", largest + 1);
  } else {
    std::fprintf(stderr, "sanitizer_probe: no such fault: %s\n", argv[1]);
    return 2;
  }
  std::fputs("sanitizer_probe: the fault went by unseen\n", stderr);
  return 1;
}
