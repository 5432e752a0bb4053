#include "display/design.h"

#include <algorithm>
#include <cmath>

namespace dice {

namespace {

// The relative luminance of an sRGB colour, 0 for black to 1 for white.
double Luminance(Rgb color) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(color.red) + 0.7152 * linear(color.green) + 0.0722 * linear(color.blue);
}

}  // namespace

double ContrastRatio(Rgb a, Rgb b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb TextColorOn(Rgb background, Rgb formText) {
  constexpr double kLeastContrast = 4.5;
  return ContrastRatio(background, formText) >= kLeastContrast
             ? formText
             : ColorDesignOf(NamedColor::clBlack).rgb;
}

}  // namespace dice
