#include "window/display.h"

namespace dice {

StatusText FormatStatusLine(int face, std::int64_t total, std::int64_t faceCount) {
  StatusText text;
  text << "Dice:" << face << " Total:" << total << ":"
       << " Times:" << faceCount;
  return text;
}

std::string StatusLine(int face, std::int64_t total, std::int64_t faceCount) {
  return std::string(FormatStatusLine(face, total, faceCount).view());
}

PercentText FormatPercent(int percent) {
  PercentText text;
  text << percent << "%";
  return text;
}

void TallyDisplay::ShowRoll(const Tally& tally, int face) {
  const std::int64_t total = tally.RollTotal();
  surface_.SetStatusText(FormatStatusLine(face, total, tally.FaceCount(face)).view());
  for (int f = 1; f <= kFaces; ++f) {
    const Bar bar = BarOf(tally.FaceCount(f), total);
    surface_.SetBarWidth(f, bar.width);
    surface_.SetBarText(f, FormatPercent(bar.percent).view());
  }
}

void TallyDisplay::ShowReset(const Tally& tally) {
  constexpr int kNoFace = 0;
  surface_.SetStatusText(FormatStatusLine(kNoFace, tally.RollTotal(), 0).view());
  for (int f = 1; f <= kFaces; ++f) {
    surface_.SetBarWidth(f, 0);
  }
}

}  // namespace dice
