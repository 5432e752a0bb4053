#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "display/buttons.h"
#include "display/display.h"
#include "engine/generator.h"
#include "engine/tally.h"

// The page's way into the engine and the display, exported by name as plain C for the page's
// module. The core holds what the desktop window holds, one generator, tally and display; each
// press is one call, which hands back the whole of what the window then shows, as one plain
// struct in the module's memory that the page reads at the offsets fixed below.
// Everything the page shows is worked out here: the page only draws it and puts it into words.
namespace {

// What the window shows after a press, laid out for the page, which reads it through one view
// of the module's memory at these offsets (dicetally.js, `readPicture`): little-endian, as
// WebAssembly is. A bar's percent is -1 before its first roll, when it has none.
struct PagePicture {
  std::int64_t total;                   // rolls since the reset
  std::int64_t counts[dice::kFaces];    // rolls of each face since the reset
  std::int32_t widths[dice::kFaces];    // each bar's width in pixels, 0..500
  std::int32_t percents[dice::kFaces];  // each bar's whole percent, or -1
  std::int32_t statusLength;            // bytes of the status line
  char status[96];                      // the status line, ASCII: room for the longest
};
static_assert(offsetof(PagePicture, total) == 0);
static_assert(offsetof(PagePicture, counts) == 8);
static_assert(offsetof(PagePicture, widths) == 56);
static_assert(offsetof(PagePicture, percents) == 80);
static_assert(offsetof(PagePicture, statusLength) == 104);
static_assert(offsetof(PagePicture, status) == 108);

struct Session {
  Session() { tally.StartTally(); }

  // The picture of what the display shows now.
  const PagePicture* Picture() {
    const dice::Picture& shown = display.Shown();
    picture.total = shown.total;
    for (int face = 1; face <= dice::kFaces; ++face) {
      const dice::BarPicture& bar = shown.Bar(face);
      const auto at = static_cast<std::size_t>(face - 1);
      picture.counts[at] = bar.count;
      picture.widths[at] = bar.width;
      picture.percents[at] = bar.percent.value_or(-1);
    }
    const dice::StatusLineText line = dice::StatusLineOf(shown);
    const std::string_view text = line.view();
    const std::size_t size = std::min(text.size(), sizeof picture.status);
    std::copy_n(text.begin(), size, picture.status);
    picture.statusLength = static_cast<std::int32_t>(size);
    return &picture;
  }

  // The start-up seed: one of 1000 drawn from the time of day, as on the desktop, unless the
  // test build fixed one.
  std::optional<std::uint32_t> fixedStartSeed;
  dice::MersenneTwister generator;
  dice::TallyDisplay display;
  dice::Tally tally{generator, display, [this] {
                      return fixedStartSeed ? *fixedStartSeed : dice::TimeOfDayStartSeed();
                    }};
  PagePicture picture{};
};

// The page's one session, made at its start.
Session* session = nullptr;

}  // namespace

extern "C" {

// The session, started as the desktop window starts, and what it shows.
const PagePicture* dice_start() {
  if (session == nullptr) {
    session = new Session;
  }
  return session->Picture();
}

#ifdef DICETALLY_TEST_SEAM
// The test build's alone: the start again, from a seed the test chooses.
const PagePicture* dice_restart(std::uint32_t seed) {
  session->fixedStartSeed = seed;
  session->tally.StartTally();
  return session->Picture();
}
#endif

// A click on button 1 to 5, as on the window's: it rolls, or resets the counts; then what the
// window shows.
const PagePicture* dice_press(int button) {
  dice::PressButton(session->tally, button);
  return session->Picture();
}

// What button 1 to 5 does, in the window's own words, which the page translates as the window
// does: ASCII, ended by a zero byte.
const char* dice_button_description(int button) { return dice::ButtonDesignOf(button).description; }

}  // extern "C"
