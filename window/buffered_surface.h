#pragma once

#include <array>
#include <string_view>

#include "engine/tally.h"
#include "window/display.h"

namespace dice {

// Keeps what the display last wrote, as plain values. The display writes it on every roll of a
// batch; the window copies it into its widgets once, when the batch is done, which costs the
// same whether the batch had one roll or a thousand.
class BufferedSurface final : public DisplaySurface {
 public:
  void SetStatusText(std::string_view text) override {
    status_ = {};
    status_ << text;
  }
  void SetBarWidth(int face, int width) override { bars_[Index(face)].width = width; }
  void SetBarText(int face, std::string_view text) override {
    PercentText& barText = bars_[Index(face)].text;
    barText = {};
    barText << text;
  }

  std::string_view StatusText() const { return status_.view(); }
  int BarWidth(int face) const { return bars_[Index(face)].width; }
  std::string_view BarText(int face) const { return bars_[Index(face)].text.view(); }

 private:
  struct BarState {
    int width = 0;
    PercentText text;
  };

  static std::size_t Index(int face) { return static_cast<std::size_t>(face - 1); }

  dice::StatusText status_;
  std::array<BarState, kFaces> bars_{};
};

}  // namespace dice
