/*
 * Carries out a button's design on the tally: no roll count resets it, a number rolls that often.
 */
#include "display/buttons.h"

#include "engine/tally.h"

namespace dice {

void PressButton(Tally& tally, int button) {
  const std::optional<int> rolls = ButtonDesignOf(button).rolls;
  if (!rolls) {
    tally.ResetTally();
    return;
  }
  for (int i = 0; i < *rolls; ++i) {
    tally.RollDie();
  }
}

}  // namespace dice
