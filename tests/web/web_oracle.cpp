// The browser tests' oracle: what the window must show after a start-up seed and a sequence of
// presses, worked out without the program's own code, by the window suites' model
// (tally_model.h), printed as JSON for the page's tests.
//
//   web_oracle SEED BUTTON...  one JSON line for the start, then one after each press of button
//                              1 to 5 (1, 10, 100 or 1000 rolls, or the reset)
//   web_oracle --seeds ROLLS   one line for each start-up seed 0..999: the six counts after ROLLS
//                              rolls, for a test that knows the rolls but not the seed
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "test_support/tally_model.h"

namespace {

using dice::reference::TallyModel;

TallyModel Started(std::uint32_t seed) {
  TallyModel model(seed);
  if (!model.Loaded()) {
    std::cerr << "web_oracle: std::mt19937 did not take the state\n";
    std::exit(1);
  }
  return model;
}

void Print(const TallyModel& model) {
  std::cout << R"({"status":"Dice:)" << model.Rolled() << " Total:" << model.Total()
            << ": Times:" << model.Times() << R"(","total":)" << model.Total() << R"(,"bars":[)";
  for (int face = 1; face <= TallyModel::kFaces; ++face) {
    const std::optional<int> percent = model.ShownPercent(face);
    std::cout << (face == 1 ? "" : ",") << R"({"width":)" << model.Width(face) << R"(,"text":)";
    if (percent) {
      std::cout << '"' << *percent << R"(%")";
    } else {
      std::cout << "null";
    }
    std::cout << R"(,"count":)" << model.Count(face) << '}';
  }
  std::cout << "]}\n";
}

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
      TallyModel model = Started(seed);
      model.Roll(rolls);
      std::cout << seed;
      for (const std::int64_t count : model.Counts()) {
        std::cout << ' ' << count;
      }
      std::cout << '\n';
    }
    return 0;
  }
  TallyModel model = Started(static_cast<std::uint32_t>(std::stoul(argv[1])));
  Print(model);
  for (int i = 2; i < argc; ++i) {
    const int button = std::stoi(argv[i]);
    if (button < 1 || button > 5) {
      return Usage();
    }
    model.Click(button);
    Print(model);
  }
  return 0;
}
