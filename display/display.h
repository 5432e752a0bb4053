#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "display/fixed_text.h"
#include "display/share.h"
#include "engine/die.h"
#include "engine/display_operations.h"

namespace dice {

// The longest status line, with an 11-character face and two 20-character counts, has 71.
using StatusLineText = FixedText<96>;

// One bar as the window shows it.
struct BarPicture {
  int width = 0;  // pixels, 0..500
  // The whole percent its text shows. A reset leaves it as it was, since an empty bar shows no
  // text; before the first roll the bar has none of its own.
  std::optional<int> percent;
  std::int64_t count = 0;  // rolls of its face, which the window tells in words

  friend bool operator==(const BarPicture&, const BarPicture&) = default;
};

// The bar of `count` rolls of its face out of `total`, after a roll: its width and its percent
// from the face's share, and its count.
BarPicture BarPictureOf(std::int64_t count, std::int64_t total);

// What the window shows, as numbers: the status line's and every bar's. The texts are made from
// them when the window reads them, by the functions below.
struct Picture {
  int rolledFace = 0;                // the face just rolled; 0 after a reset
  std::int64_t total = 0;            // rolls since the reset
  std::int64_t rolledFaceCount = 0;  // rolls of `rolledFace`
  std::array<BarPicture, kFaces> bars{};

  const BarPicture& Bar(int face) const { return bars[static_cast<std::size_t>(face - 1)]; }
  BarPicture& Bar(int face) { return bars[static_cast<std::size_t>(face - 1)]; }

  friend bool operator==(const Picture&, const Picture&) = default;
};

// The status line: the face just rolled, the rolls since the reset, and that face's count, as
// "Dice:3 Total:17: Times:4".
StatusLineText FormatStatusLine(int face, std::int64_t total, std::int64_t faceCount);
std::string StatusLine(int face, std::int64_t total, std::int64_t faceCount);
StatusLineText StatusLineOf(const Picture& picture);

// A bar's text: its whole percent (0..100) and "%".
std::string_view PercentText(int percent);

// Keeps the picture of the tally, redrawn in full after every roll and every reset. It only
// stores numbers, so a batch of rolls costs no formatting: the window reads the texts once the
// batch is done.
class TallyDisplay final : public DisplayOperations {
 public:
  // The status line, then every face's bar width, percent and count.
  void ShowRoll(const Tally& tally, int face) override;
  // The status line with no face rolled ("Dice:0 Total:0: Times:0"), then every bar's width
  // and count to 0. The percents stay; a bar of width 0 shows none of them.
  void ShowReset(const Tally& tally) override;

  const Picture& Shown() const { return picture_; }

 private:
  Picture picture_;
};

}  // namespace dice
