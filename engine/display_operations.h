#pragma once

namespace dice {

class Tally;

// What the tally has shown after every change. The display reads the tally it is handed.
class DisplayOperations {
 public:
  virtual ~DisplayOperations() = default;
  // `face` (1..6) was just rolled and is already counted.
  virtual void ShowRoll(const Tally& tally, int face) = 0;
  // The counts were just zeroed.
  virtual void ShowReset(const Tally& tally) = 0;

 protected:
  DisplayOperations() = default;
  DisplayOperations(const DisplayOperations&) = default;
  DisplayOperations& operator=(const DisplayOperations&) = default;
};

}  // namespace dice
