/*
 * Turns a tally's counts into the status line, bar widths and bar texts, and writes them to a
 * surface. A roll rewrites all the bars, because a higher total changes the share of every face.
 * Percent texts point into a constant table, but the other formatted texts live in local buffers,
 * so a surface must copy what it wants to keep.
 */
#include "window/display.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>

#include "engine/die.h"
#include "engine/tally.h"

namespace dice {

StatusLineText FormatStatusLine(int face, std::int64_t total, std::int64_t faceCount) {
  StatusLineText text;
  text << "Dice:" << face << " Total:" << total << ":"
       << " Times:" << faceCount;
  return text;
}

std::string StatusLine(int face, std::int64_t total, std::int64_t faceCount) {
  // The view points into a temporary that dies with this statement, so its characters are copied
  // out.
  return std::string(FormatStatusLine(face, total, faceCount).view());
}

namespace {

// "0%" to "100%", made at compile time, so that a bar's text is a lookup.
struct Percent {
  std::array<char, 4> chars;
  std::size_t size;
};
constexpr std::array<Percent, 101> kPercentTexts = [] {
  std::array<Percent, 101> texts{};
  for (int percent = 0; percent <= 100; ++percent) {
    Percent& text = texts[static_cast<std::size_t>(percent)];
    // Digits come out lowest first: 16 gives "61", reversed below to "16". The size test forces
    // one pass for 0, giving "0".
    for (int digits = percent; digits > 0 || text.size == 0; digits /= 10) {
      text.chars[text.size++] = static_cast<char>('0' + digits % 10);
    }
    std::reverse(text.chars.begin(), text.chars.begin() + static_cast<std::ptrdiff_t>(text.size));
    text.chars[text.size++] = '%';
  }
  return texts;
}();

}  // namespace

std::string_view PercentText(int percent) {
  assert(0 <= percent && percent <= 100);
  const Percent& text = kPercentTexts[static_cast<std::size_t>(percent)];
  return {text.chars.data(), text.size};
}

void TallyDisplay::ShowRoll(const Tally& tally, int face) {
  const std::int64_t total = tally.RollTotal();
  surface_.SetStatusText(FormatStatusLine(face, total, tally.FaceCount(face)).view());
  // Every description ends in the same " of <total> rolls".
  FixedText<32> ofTotal;
  // The fixed parts take 10 characters and a 64-bit total at most 19, so 32 are enough.
  ofTotal << " of " << total << " rolls";
  for (int f = 1; f <= kFaces; ++f) {
    const std::int64_t count = tally.FaceCount(f);
    const Bar bar = BarOf(count, total);
    const std::string_view percent = PercentText(bar.percent);
    surface_.SetBarWidth(f, bar.width);
    surface_.SetBarText(f, percent);
    BarDescriptionText description;
    description << percent << ", " << count << ofTotal.view();
    surface_.SetBarDescription(f, description.view());
  }
}

// Bar texts are not written here: the surface keeps the last percents, on bars of width 0.
void TallyDisplay::ShowReset(const Tally& tally) {
  constexpr int kNoFace = 0;
  surface_.SetStatusText(FormatStatusLine(kNoFace, tally.RollTotal(), 0).view());
  for (int f = 1; f <= kFaces; ++f) {
    surface_.SetBarWidth(f, 0);
    surface_.SetBarDescription(f, "no rolls");
  }
}

}  // namespace dice
