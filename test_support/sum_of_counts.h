#pragma once

#include <cstdint>

#include "engine/die.h"
#include "engine/tally.h"

namespace dice {

// The six face counts added up: what a sound tally's total must be.
inline std::int64_t SumOfCounts(const Tally& tally) {
  std::int64_t sum = 0;
  for (int face = 1; face <= kFaces; ++face) {
    sum += tally.FaceCount(face);
  }
  return sum;
}

}  // namespace dice
