#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/die.h"

// The window's design in one table: where each control lies and how large it is, the window's
// own place and size, and the colours of the chart and its bars with their texts. The desktop
// window lays itself out from it, and the web page's style is written from it; plain C++, so
// that both read it alike.
namespace dice {

struct Rgb {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;

  friend constexpr bool operator==(Rgb, Rgb) = default;
};

// The fixed colours the design names, by the names the window's colour layer knows them by.
enum class NamedColor {
  clSilver,
  clRed,
  clSkyBlue,
  clYellow,
  clLime,
  clPurple,
  clWhite,
  clBlack,
  clGradientActiveCaption,
};

// A named colour: its name, its RGB value, and the words the English manual gives it, by which
// each language's manual_test row gives its own pages' words. clGradientActiveCaption is a
// Windows system colour, the right-hand end of an active title bar's gradient, which the desktop
// program takes from Windows itself: its value here is Windows' default, which stands in for it
// everywhere else.
struct ColorDesign {
  NamedColor color;
  std::string_view name;
  Rgb rgb;
  std::string_view english;
};

inline constexpr std::array<ColorDesign, 9> kColorDesigns = {{
    {NamedColor::clSilver, "clSilver", {192, 192, 192}, "silver"},
    {NamedColor::clRed, "clRed", {255, 0, 0}, "red"},
    {NamedColor::clSkyBlue, "clSkyBlue", {166, 202, 240}, "sky blue"},
    {NamedColor::clYellow, "clYellow", {255, 255, 0}, "yellow"},
    {NamedColor::clLime, "clLime", {0, 255, 0}, "lime green"},
    {NamedColor::clPurple, "clPurple", {128, 0, 128}, "purple"},
    {NamedColor::clWhite, "clWhite", {255, 255, 255}, "white"},
    {NamedColor::clBlack, "clBlack", {0, 0, 0}, "black"},
    {NamedColor::clGradientActiveCaption,
     "clGradientActiveCaption",
     {185, 209, 234},
     "light steel blue (#B9D1EA)"},
}};

// Whether kColorDesigns lists the colours in NamedColor's order, which ColorDesignOf reads it by.
constexpr bool ColorDesignsInOrder() {
  for (std::size_t i = 0; i < kColorDesigns.size(); ++i) {
    if (static_cast<std::size_t>(kColorDesigns[i].color) != i) {
      return false;
    }
  }
  return true;
}
static_assert(ColorDesignsInOrder());

constexpr const ColorDesign& ColorDesignOf(NamedColor color) {
  return kColorDesigns[static_cast<std::size_t>(color)];
}

// A control's place in the window's client area, and its size, in the design's pixels.
struct Box {
  int left;
  int top;
  int width;
  int height;
};

// A coloured label: its colour, and that of its text. Without a text colour of its own, the
// label's text is the form's, unless that reads under 4.5:1 on the label's colour (TextColorOn).
struct ColorPair {
  NamedColor color;
  std::optional<NamedColor> textColor;
};

// The window, with its frame and title bar, where the design places it on the screen.
inline constexpr Box kWindowOuter = {238, 223, 549, 377};
// Its client area, where the controls lie: the outer size less a frame of 8 pixels at each side
// and the bottom and a title bar of 31, as Windows frames it. The web page draws only this.
inline constexpr Box kClientArea = {0, 0, 533, 338};
// The height of the window's text, in pixels.
inline constexpr int kTextHeight = 12;

// Label1, the status line: its width follows its text, from this one before the first roll.
inline constexpr Box kStatusLine = {24, 16, 33, 12};
// Label2, the chart, with "Probability" at its top-left corner; the bars lie on it.
inline constexpr Box kChart = {8, 40, 500, 200};
inline constexpr ColorPair kChartColors = {NamedColor::clSilver, std::nullopt};

// The bars, Label3 for face 1 to Label8 for face 6, top to bottom: each one's colours, and its
// place before the first reset empties it. A bar as wide as the chart is 100 %.
inline constexpr std::array<ColorPair, kFaces> kBarColors = {{
    {NamedColor::clRed, NamedColor::clWhite},
    {NamedColor::clSkyBlue, NamedColor::clWhite},
    {NamedColor::clGradientActiveCaption, NamedColor::clWhite},
    {NamedColor::clYellow, NamedColor::clBlack},
    {NamedColor::clLime, std::nullopt},
    {NamedColor::clPurple, NamedColor::clWhite},
}};
inline constexpr int kBarLeft = 8;
inline constexpr int kFirstBarTop = 56;
inline constexpr int kBarStep = 16;
inline constexpr int kBarHeight = 10;
inline constexpr int kBarStartWidth = 65;

constexpr Box BarBox(int face) {
  return {kBarLeft, kFirstBarTop + kBarStep * (face - 1), kBarStartWidth, kBarHeight};
}
constexpr const ColorPair& BarColorsOf(int face) {
  return kBarColors[static_cast<std::size_t>(face - 1)];
}

// Button1 to Button5, left to right along the bottom; what each one says and does is its
// ButtonDesign.
inline constexpr std::array<int, 5> kButtonLefts = {16, 104, 192, 280, 368};
inline constexpr int kButtonTop = 264;
inline constexpr int kButtonWidth = 75;
inline constexpr int kButtonHeight = 25;

constexpr Box ButtonBox(int button) {
  return {kButtonLefts[static_cast<std::size_t>(button - 1)], kButtonTop, kButtonWidth,
          kButtonHeight};
}

// The form's face and text where no desktop gives them, as on the web page: Windows' button face
// and window text at their defaults, and a dark pair for a dark scheme.
struct FormColors {
  Rgb face;
  Rgb text;
};
inline constexpr FormColors kLightForm = {{240, 240, 240}, {0, 0, 0}};
inline constexpr FormColors kDarkForm = {{43, 43, 43}, {255, 255, 255}};

// How far apart two colours read, as the ratio of their relative luminances (each plus 0.05),
// from 1 (the same) to 21 (black and white), as the Web Content Accessibility Guidelines measure
// it.
double ContrastRatio(Rgb a, Rgb b);

// The colour to draw the form's text in over one of the design's fixed colours. On a light
// desktop that is the form's text itself, as designed; on a dark one the text is light and would
// vanish on silver or lime, so black, the design's own text colour, keeps the contrast instead.
// The form's text is kept wherever it reaches 4.5:1, the guidelines' minimum for text of this
// size.
Rgb TextColorOn(Rgb background, Rgb formText);

}  // namespace dice
