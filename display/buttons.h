#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// Marks `text` as words to translate in `context`: it is the text itself. The tools that
// gather the words for translation find them by this name (translations/CMakeLists.txt).
#define DICE_WORDS(context, text) text

namespace dice {

// The context the buttons' words are translated in, wherever they are shown.
inline constexpr const char* kButtonWordsContext = "ButtonWords";

class Tally;

// A button of the window, Button1 to Button5 left to right along its bottom: its caption, the
// rolls a click on it makes (none: it resets the counts), and what it does in words, for anyone
// who cannot read 回, as the captions alone are only numbers. The desktop window and the web page
// both have their buttons from here, and translate the words in kButtonWordsContext.
struct ButtonDesign {
  std::string_view caption;  // UTF-8
  std::optional<int> rolls;
  const char* description;
};

inline constexpr std::array<ButtonDesign, 5> kButtonDesigns = {{
    {"１回", 1, DICE_WORDS("ButtonWords", "Roll the die once")},
    {"10回", 10, DICE_WORDS("ButtonWords", "Roll the die 10 times")},
    {"100回", 100, DICE_WORDS("ButtonWords", "Roll the die 100 times")},
    {"1000回", 1000, DICE_WORDS("ButtonWords", "Roll the die 1000 times")},
    {"RESET", std::nullopt, DICE_WORDS("ButtonWords", "Set every count to zero")},
}};

// Button 1 to 5's design.
constexpr const ButtonDesign& ButtonDesignOf(int button) {
  return kButtonDesigns[static_cast<std::size_t>(button - 1)];
}

// What a click on button 1 to 5 does to `tally`: rolls back to back as many times as the button
// says, or resets the counts.
void PressButton(Tally& tally, int button);

}  // namespace dice
