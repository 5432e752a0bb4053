/*
 * Turns the tally's counts into a picture of plain numbers, and such numbers into text.
 * TallyDisplay overwrites its one picture on every roll or reset, with bar widths and percents
 * after a roll coming from BarOf. StatusLineOf and PercentText format only when a caller asks.
 */
#include "display/display.h"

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
    // Digits come out lowest first, and the size test lets 0 still yield one digit: 100 gives
    // "001", reversed to "100" before the sign is added.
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
  // The view points into the static table, so it stays valid after the call.
  return {text.chars.data(), text.size};
}

BarPicture BarPictureOf(std::int64_t count, std::int64_t total) {
  const Bar bar = BarOf(count, total);
  return {bar.width, bar.percent, count};
}

StatusLineText StatusLineOf(const Picture& picture) {
  return FormatStatusLine(picture.rolledFace, picture.total, picture.rolledFaceCount);
}

void TallyDisplay::ShowRoll(const Tally& tally, int face) {
  const std::int64_t total = tally.RollTotal();
  picture_.rolledFace = face;
  picture_.total = total;
  picture_.rolledFaceCount = tally.FaceCount(face);
  // Every bar is redone, since a roll raises the total and so shrinks the other faces' shares: 1
  // of 2 is 250 pixels, 1 of 3 is 166.
  for (int f = 1; f <= kFaces; ++f) {
    picture_.Bar(f) = BarPictureOf(tally.FaceCount(f), total);
  }
}

void TallyDisplay::ShowReset(const Tally& tally) {
  picture_.rolledFace = 0;
  picture_.total = tally.RollTotal();
  picture_.rolledFaceCount = 0;
  for (BarPicture& bar : picture_.bars) {
    bar.width = 0;
    bar.count = 0;
  }
}

}  // namespace dice
