#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/display_operations.h"
#include "window/fixed_text.h"
#include "window/share.h"

namespace dice {

// The longest status line, with an 11-character face and two 20-character counts, has 71.
using StatusLineText = FixedText<96>;
// The longest bar description, "100%, " and two 19-digit counts with " of " and " rolls", has 54.
using BarDescriptionText = FixedText<64>;

// The status line: the face just rolled, the rolls since the reset, and that face's count, as
// "Dice:3 Total:17: Times:4".
StatusLineText FormatStatusLine(int face, std::int64_t total, std::int64_t faceCount);
std::string StatusLine(int face, std::int64_t total, std::int64_t faceCount);

// A bar's text: its whole percent (0..100) and "%".
std::string_view PercentText(int percent);

// What the window shows: a status line and, for each face 1..6, a bar with a width in pixels, a
// text drawn inside it, and a description in words for assistive technology.
class DisplaySurface {
 public:
  virtual ~DisplaySurface() = default;
  virtual void SetStatusText(std::string_view text) = 0;
  virtual void SetBarWidth(int face, int width) = 0;
  virtual void SetBarText(int face, std::string_view text) = 0;
  virtual void SetBarDescription(int face, std::string_view text) = 0;

 protected:
  DisplaySurface() = default;
  DisplaySurface(const DisplaySurface&) = default;
  DisplaySurface& operator=(const DisplaySurface&) = default;
};

// Writes the tally to a surface after every roll and every reset.
class TallyDisplay final : public DisplayOperations {
 public:
  explicit TallyDisplay(DisplaySurface& surface) : surface_(surface) {}

  // The status line, then every face's bar width, text and description ("33%, 1 of 3 rolls").
  void ShowRoll(const Tally& tally, int face) override;
  // The status line with no face rolled ("Dice:0 Total:0: Times:0"), then every bar's width
  // to 0 and its description to "no rolls". The bar texts stay; a bar of width 0 shows none of
  // them.
  void ShowReset(const Tally& tally) override;

 private:
  DisplaySurface& surface_;
};

}  // namespace dice
