#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "display/buttons.h"
#include "display/design.h"

// Prints the design and the buttons' table as JSON, for the site's build, which writes the page's
// style and captions from them: run once at build time, under Node.
namespace {

using dice::Box;
using dice::Rgb;

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
    }
    quoted += c;
  }
  return quoted + '"';
}

// A JSON object of `fields`, each a name and its value, already JSON.
std::string Object(const std::vector<std::pair<std::string_view, std::string>>& fields) {
  std::string object = "{";
  for (const auto& [name, value] : fields) {
    object += (object.size() > 1 ? ", " : "") + Quoted(name) + ": " + value;
  }
  return object + "}";
}

std::string Hex(Rgb rgb) {
  std::array<char, 8> hex{};
  std::snprintf(hex.data(), hex.size(), "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
  return Quoted(hex.data());
}

std::string BoxJson(const Box& box) {
  return Object({{"left", std::to_string(box.left)},
                 {"top", std::to_string(box.top)},
                 {"width", std::to_string(box.width)},
                 {"height", std::to_string(box.height)}});
}

std::string FormJson(const dice::FormColors& form) {
  return Object({{"face", Hex(form.face)}, {"text", Hex(form.text)}});
}

// A coloured label: its colour and its text's, on the light form and on the dark one.
std::string ColorsJson(const dice::ColorPair& pair) {
  const dice::ColorDesign& color = dice::ColorDesignOf(pair.color);
  const auto text = [&](const dice::FormColors& form) {
    return Hex(pair.textColor ? dice::ColorDesignOf(*pair.textColor).rgb
                              : dice::TextColorOn(color.rgb, form.text));
  };
  return Object({{"name", Quoted(color.name)},
                 {"background", Hex(color.rgb)},
                 {"light", text(dice::kLightForm)},
                 {"dark", text(dice::kDarkForm)}});
}

}  // namespace

int main() {
  std::vector<std::pair<std::string_view, std::string>> controls = {
      {"Label1", Object({{"box", BoxJson(dice::kStatusLine)}})},
      {"Label2",
       Object({{"box", BoxJson(dice::kChart)}, {"colors", ColorsJson(dice::kChartColors)}})}};
  constexpr std::array<std::string_view, dice::kFaces> kBars = {"Label3", "Label4", "Label5",
                                                                "Label6", "Label7", "Label8"};
  for (int face = 1; face <= dice::kFaces; ++face) {
    controls.emplace_back(kBars[static_cast<std::size_t>(face - 1)],
                          Object({{"box", BoxJson(dice::BarBox(face))},
                                  {"colors", ColorsJson(dice::BarColorsOf(face))}}));
  }
  constexpr std::array<std::string_view, dice::kButtonDesigns.size()> kButtons = {
      "Button1", "Button2", "Button3", "Button4", "Button5"};
  std::string buttons = "[";
  for (std::size_t i = 0; i < dice::kButtonDesigns.size(); ++i) {
    controls.emplace_back(kButtons[i],
                          Object({{"box", BoxJson(dice::ButtonBox(static_cast<int>(i) + 1))}}));
    const dice::ButtonDesign& button = dice::kButtonDesigns[i];
    buttons += std::string(i > 0 ? ",\n  " : "\n  ") +
               Object({{"caption", Quoted(button.caption)},
                       {"rolls", button.rolls ? std::to_string(*button.rolls) : "null"},
                       {"description", Quoted(button.description)}});
  }
  buttons += "\n ]";
  std::string controlsJson = "{";
  for (const auto& [name, control] : controls) {
    controlsJson += (controlsJson.size() > 1 ? ",\n  " : "\n  ") + Quoted(name) + ": " + control;
  }
  controlsJson += "\n }";
  const std::string json = Object({{"window", BoxJson(dice::kWindowOuter)},
                                   {"client", BoxJson(dice::kClientArea)},
                                   {"textHeight", std::to_string(dice::kTextHeight)},
                                   {"form", Object({{"light", FormJson(dice::kLightForm)},
                                                    {"dark", FormJson(dice::kDarkForm)}})},
                                   {"controls", controlsJson},
                                   {"buttons", buttons}});
  std::puts(json.c_str());
  return 0;
}
