#pragma once

#include <cstdint>

// A face's share of all rolls, as the bars show it: count / total rounded to nearest (ties to
// even) to 64 significant bits, that times 500 or 100 rounded the same way, then truncated toward
// zero. This is what x87 extended precision computes, but here it is done exactly in integers,
// so the same counts give the same bar on every CPU and compiler, whatever `long double` is.
namespace dice {

inline constexpr int kFullBarWidth = 500;  // pixels for 100 %

struct Bar {
  int width;    // pixels, 0..500
  int percent;  // whole percent, 0..100
};

// The bar of `count` rolls out of `total`, for 0 <= count <= total. No rolls (total 0) is an
// empty bar.
Bar BarOf(std::int64_t count, std::int64_t total);

inline int BarWidth(std::int64_t count, std::int64_t total) { return BarOf(count, total).width; }
inline int BarPercent(std::int64_t count, std::int64_t total) {
  return BarOf(count, total).percent;
}

namespace detail {

// BarOf computed the long way, by rounding as the format does, for every tally: the reference
// for the shortcut BarOf takes where it can.
Bar BarOfByRounding(std::int64_t count, std::int64_t total);

}  // namespace detail
}  // namespace dice
