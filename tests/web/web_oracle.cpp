// The browser tests' oracle: what the window must show after a start-up seed and a sequence of
// presses, worked out without the program's own code. The words come from std::mt19937 loaded
// with the 69069 seeding (loaded_engine.h), the faces and counts are counted here, and the bars
// are worked out by hand (reference_bar.h).
//
//   web_oracle SEED BUTTON...  one JSON line for the start, then one after each press of button
//                              1 to 5 (1, 10, 100 or 1000 rolls, or the reset)
//   web_oracle --seeds ROLLS   one line for each start-up seed 0..999: the six counts after ROLLS
//                              rolls, for a test that knows the rolls but not the seed
#include <array>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "test_support/loaded_engine.h"
#include "test_support/reference_bar.h"

namespace {

struct Window {
  explicit Window(std::uint32_t seed) {
    if (!dice::LoadSeededState(seed, engine)) {
      std::cerr << "web_oracle: std::mt19937 did not take the state\n";
      std::exit(1);
    }
  }

  void Roll(int times) {
    for (int i = 0; i < times; ++i) {
      const int face = static_cast<int>(engine() % 6U) + 1;
      ++counts[static_cast<std::size_t>(face - 1)];
      ++total;
      rolled = face;
    }
  }

  // The counts go to zero and the status line says no face; the bars keep their last texts,
  // which a bar of width 0 does not show.
  void Reset() {
    for (std::size_t bar = 0; bar < counts.size() && total > 0; ++bar) {
      keptPercents[bar] = dice::reference::BarByHand(counts[bar], total).percent;
    }
    counts = {};
    total = 0;
    rolled = 0;
  }

  void Print() const {
    const std::int64_t times = rolled == 0 ? 0 : counts[static_cast<std::size_t>(rolled - 1)];
    std::cout << R"({"status":"Dice:)" << rolled << " Total:" << total << ": Times:" << times
              << R"(","total":)" << total << R"(,"bars":[)";
    for (std::size_t bar = 0; bar < counts.size(); ++bar) {
      const dice::reference::ReferenceBar shown = dice::reference::BarByHand(counts[bar], total);
      const std::optional<int> percent = total > 0 ? shown.percent : keptPercents[bar];
      std::cout << (bar == 0 ? "" : ",") << R"({"width":)" << shown.width << R"(,"text":)";
      if (percent) {
        std::cout << '"' << *percent << R"(%")";
      } else {
        std::cout << "null";
      }
      std::cout << R"(,"count":)" << counts[bar] << '}';
    }
    std::cout << "]}\n";
  }

  std::mt19937 engine;
  std::array<std::int64_t, 6> counts{};
  std::int64_t total = 0;
  int rolled = 0;
  std::array<std::optional<int>, 6> keptPercents{};  // the texts of the bars after a reset
};

int Usage() {
  std::cerr << "usage: web_oracle SEED BUTTON... | web_oracle --seeds ROLLS\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    return Usage();
  }
  if (std::string_view(argv[1]) == "--seeds") {
    if (argc != 3) {
      return Usage();
    }
    const int rolls = std::stoi(argv[2]);
    for (std::uint32_t seed = 0; seed < 1000; ++seed) {
      Window window(seed);
      window.Roll(rolls);
      std::cout << seed;
      for (const std::int64_t count : window.counts) {
        std::cout << ' ' << count;
      }
      std::cout << '\n';
    }
    return 0;
  }
  Window window(static_cast<std::uint32_t>(std::stoul(argv[1])));
  window.Print();
  constexpr std::array<int, 4> kRolls{1, 10, 100, 1000};
  for (int i = 2; i < argc; ++i) {
    const int button = std::stoi(argv[i]);
    if (button < 1 || button > 5) {
      return Usage();
    }
    if (button == 5) {
      window.Reset();
    } else {
      window.Roll(kRolls[static_cast<std::size_t>(button - 1)]);
    }
    window.Print();
  }
  return 0;
}
