#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "engine/die.h"
#include "window/display.h"
#include "window/fixed_text.h"

namespace dice {

// Keeps what the display last wrote, as plain values, and which elements it wrote. The display
// writes it on every roll of a batch; the window copies what was written into its widgets once,
// when the batch is done, which costs the same whether the batch had one roll or a thousand.
class BufferedSurface final : public DisplaySurface {
 public:
  // One bar as the display last wrote it.
  struct ShownBar {
    int width = 0;
    FixedText<4> text;  // "100%" at the most
    BarDescriptionText description;
  };

  // Which elements were written since the window last took them.
  struct Written {
    bool status = false;
    std::array<bool, kFaces> width{};
    std::array<bool, kFaces> text{};
    std::array<bool, kFaces> description{};
  };

  void SetStatusText(std::string_view text) override {
    status_.Assign(text);
    written_.status = true;
  }
  void SetBarWidth(int face, int width) override {
    bars_[Index(face)].width = width;
    written_.width[Index(face)] = true;
  }
  void SetBarText(int face, std::string_view text) override {
    bars_[Index(face)].text.Assign(text);
    written_.text[Index(face)] = true;
  }
  void SetBarDescription(int face, std::string_view text) override {
    bars_[Index(face)].description.Assign(text);
    written_.description[Index(face)] = true;
  }

  std::string_view StatusText() const { return status_.view(); }
  const ShownBar& BarOfFace(int face) const { return bars_[Index(face)]; }

  // The elements written since the last call, which starts afresh.
  Written TakeWritten() { return std::exchange(written_, {}); }

 private:
  static std::size_t Index(int face) { return static_cast<std::size_t>(face - 1); }

  StatusLineText status_;
  std::array<ShownBar, kFaces> bars_{};
  Written written_;
};

}  // namespace dice
