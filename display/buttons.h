#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// Qt's translation tools find the texts to translate by this macro, which Qt defines just so: a
// text marked with it is the text itself. The display needs no Qt for it.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace dice {

class Tally;

// A button of the window, Button1 to Button5 left to right along its bottom: its caption, the
// rolls a click on it makes (none: it resets the counts), and what it does in words, for anyone
// who cannot read 回, as the captions alone are only numbers. The desktop window and the web page
// both have their buttons from here, and translate the words with the window's translations.
struct ButtonDesign {
  std::string_view caption;  // UTF-8
  std::optional<int> rolls;
  const char* description;
};

inline constexpr std::array<ButtonDesign, 5> kButtonDesigns = {{
    {"１回", 1, QT_TRANSLATE_NOOP("WindowTexts", "Roll the die once")},
    {"10回", 10, QT_TRANSLATE_NOOP("WindowTexts", "Roll the die 10 times")},
    {"100回", 100, QT_TRANSLATE_NOOP("WindowTexts", "Roll the die 100 times")},
    {"1000回", 1000, QT_TRANSLATE_NOOP("WindowTexts", "Roll the die 1000 times")},
    {"RESET", std::nullopt, QT_TRANSLATE_NOOP("WindowTexts", "Set every count to zero")},
}};

// Button 1 to 5's design.
constexpr const ButtonDesign& ButtonDesignOf(int button) {
  return kButtonDesigns[static_cast<std::size_t>(button - 1)];
}

// What a click on button 1 to 5 does to `tally`: rolls back to back as many times as the button
// says, or resets the counts.
void PressButton(Tally& tally, int button);

}  // namespace dice
