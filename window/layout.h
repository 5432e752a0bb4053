#pragma once

#include <array>
#include <optional>

#include "engine/die.h"
#include "window/colors.h"

namespace dice {

// The chart's bars, from face 1 to face 6, top to bottom: each one's colour, and that of the
// percent inside it. Without one of its own, a bar's percent is drawn as the window's text.
struct BarDesign {
  NamedColor color;
  std::optional<NamedColor> fontColor;
};

inline constexpr std::array<BarDesign, kFaces> kBarDesigns = {{
    {NamedColor::clRed, NamedColor::clWhite},
    {NamedColor::clSkyBlue, NamedColor::clWhite},
    {NamedColor::clGradientActiveCaption, NamedColor::clWhite},
    {NamedColor::clYellow, NamedColor::clBlack},
    {NamedColor::clLime, std::nullopt},
    {NamedColor::clPurple, NamedColor::clWhite},
}};

// The buttons' left edges, Button1 to Button5, along the bottom; what each one says and does is
// the display's ButtonDesign.
inline constexpr std::array<int, 5> kButtonLefts = {16, 104, 192, 280, 368};

}  // namespace dice
