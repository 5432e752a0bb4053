#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "display/buttons.h"
#include "display/display.h"
#include "engine/generator.h"
#include "engine/tally.h"

// The page's way into the engine and the display, exported by name as plain C for the page's
// module. A session holds what the desktop window holds, one generator, tally and display; after
// each press the page reads the display's picture, as numbers and as the texts the window shows.
// Everything the page shows is worked out here: the page only draws it.
namespace {

struct Session {
  Session() { tally.StartTally(); }

  // The start-up seed: one of 1000 drawn from the time of day, as on the desktop, unless the
  // test build fixed one.
  std::optional<std::uint32_t> fixedStartSeed;
  dice::MersenneTwister generator;
  dice::TallyDisplay display;
  dice::Tally tally{generator, display, [this] {
                      return fixedStartSeed ? *fixedStartSeed : dice::TimeOfDayStartSeed();
                    }};
  // The last text asked for, which the page reads out of the module's memory: room for the
  // longest status line.
  std::array<char, 96> text{};
};

int Written(Session& session, std::string_view text) {
  const std::size_t size = std::min(text.size(), session.text.size());
  std::copy_n(text.begin(), size, session.text.begin());
  return static_cast<int>(size);
}

}  // namespace

extern "C" {

// A new session, started as the desktop window starts.
Session* dice_start() { return new Session; }

#ifdef DICETALLY_TEST_SEAM
// The test build's alone: the start again, from a seed the test chooses.
void dice_restart(Session* session, std::uint32_t seed) {
  session->fixedStartSeed = seed;
  session->tally.StartTally();
}
#endif

// A click on button 1 to 5, as on the window's: it rolls, or resets the counts.
void dice_press(Session* session, int button) { dice::PressButton(session->tally, button); }

// Where the texts below are written: each returns its length in bytes.
const char* dice_text(const Session* session) { return session->text.data(); }

// What button 1 to 5 does, in the window's own words, which the page translates as the window
// does.
int dice_button_description(Session* session, int button) {
  return Written(*session, dice::ButtonDesignOf(button).description);
}

int dice_status_line(Session* session) {
  return Written(*session, dice::StatusLineOf(session->display.Shown()).view());
}

// A bar's text, "16%"; none before its first roll.
int dice_bar_text(Session* session, int face) {
  const std::optional<int> percent = session->display.Shown().Bar(face).percent;
  return percent ? Written(*session, dice::PercentText(*percent)) : 0;
}

// A bar's width in pixels, 0..500.
int dice_bar_width(const Session* session, int face) {
  return session->display.Shown().Bar(face).width;
}

// A bar's whole percent, the number its text shows; -1 before its first roll.
int dice_bar_percent(const Session* session, int face) {
  return session->display.Shown().Bar(face).percent.value_or(-1);
}

// Rolls of the bar's face since the reset.
std::int64_t dice_bar_count(const Session* session, int face) {
  return session->display.Shown().Bar(face).count;
}

// Rolls since the reset.
std::int64_t dice_total(const Session* session) { return session->display.Shown().total; }

}  // extern "C"
