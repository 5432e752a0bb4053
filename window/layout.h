#pragma once

#include <QtGlobal>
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

// The buttons, Button1 to Button5, left to right along the bottom: each one's left edge, its
// caption, the rolls a click on it makes (none: it resets the counts), and what it does in
// words, for anyone who cannot read 回: the captions alone are only numbers. WindowTexts
// translates the words.
struct ButtonDesign {
  int left;
  const char16_t* caption;
  std::optional<int> rolls;
  const char* description;
};

inline constexpr std::array<ButtonDesign, 5> kButtonDesigns = {{
    {16, u"１回", 1, QT_TRANSLATE_NOOP("WindowTexts", "Roll the die once")},
    {104, u"10回", 10, QT_TRANSLATE_NOOP("WindowTexts", "Roll the die 10 times")},
    {192, u"100回", 100, QT_TRANSLATE_NOOP("WindowTexts", "Roll the die 100 times")},
    {280, u"1000回", 1000, QT_TRANSLATE_NOOP("WindowTexts", "Roll the die 1000 times")},
    {368, u"RESET", std::nullopt, QT_TRANSLATE_NOOP("WindowTexts", "Set every count to zero")},
}};

}  // namespace dice
