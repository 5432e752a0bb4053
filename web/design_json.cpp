#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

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

std::string Hex(Rgb rgb) {
  std::array<char, 8> hex{};
  std::snprintf(hex.data(), hex.size(), "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
  return Quoted(hex.data());
}

std::string BoxJson(const Box& box) {
  return "{\"left\": " + std::to_string(box.left) + ", \"top\": " + std::to_string(box.top) +
         ", \"width\": " + std::to_string(box.width) + ", \"height\": " +
         std::to_string(box.height) + "}";
}

std::string FormJson(const dice::FormColors& form) {
  return "{\"face\": " + Hex(form.face) + ", \"text\": " + Hex(form.text) + "}";
}

// A coloured label: its colour and its text's, on the light form and on the dark one.
std::string ColorsJson(const dice::ColorPair& pair) {
  const dice::ColorDesign& color = dice::ColorDesignOf(pair.color);
  const auto text = [&](const dice::FormColors& form) {
    return Hex(pair.textColor ? dice::ColorDesignOf(*pair.textColor).rgb
                              : dice::TextColorOn(color.rgb, form.text));
  };
  return "{\"name\": " + Quoted(color.name) + ", \"background\": " + Hex(color.rgb) +
         ", \"light\": " + text(dice::kLightForm) + ", \"dark\": " + text(dice::kDarkForm) + "}";
}

}  // namespace

int main() {
  std::string json = "{\n";
  json += " \"window\": " + BoxJson(dice::kWindowOuter) + ",\n";
  json += " \"client\": " + BoxJson(dice::kClientArea) + ",\n";
  json += " \"textHeight\": " + std::to_string(dice::kTextHeight) + ",\n";
  json += " \"form\": {\"light\": " + FormJson(dice::kLightForm) +
          ", \"dark\": " + FormJson(dice::kDarkForm) + "},\n";
  json += " \"controls\": {\n";
  json += "  \"Label1\": {\"box\": " + BoxJson(dice::kStatusLine) + "},\n";
  json += "  \"Label2\": {\"box\": " + BoxJson(dice::kChart) +
          ", \"colors\": " + ColorsJson(dice::kChartColors) + "},\n";
  for (int face = 1; face <= dice::kFaces; ++face) {
    json += "  \"Label" + std::to_string(face + 2) + "\": {\"box\": " + BoxJson(dice::BarBox(face)) +
            ", \"colors\": " + ColorsJson(dice::BarColorsOf(face)) + "},\n";
  }
  for (int button = 1; button <= static_cast<int>(dice::kButtonDesigns.size()); ++button) {
    json += "  \"Button" + std::to_string(button) + "\": {\"box\": " +
            BoxJson(dice::ButtonBox(button)) + "}";
    json += button < static_cast<int>(dice::kButtonDesigns.size()) ? ",\n" : "\n";
  }
  json += " },\n \"buttons\": [\n";
  for (std::size_t i = 0; i < dice::kButtonDesigns.size(); ++i) {
    const dice::ButtonDesign& button = dice::kButtonDesigns[i];
    json += "  {\"caption\": " + Quoted(button.caption) + ", \"rolls\": " +
            (button.rolls ? std::to_string(*button.rolls) : std::string("null")) +
            ", \"description\": " + Quoted(button.description) + "}";
    json += i + 1 < dice::kButtonDesigns.size() ? ",\n" : "\n";
  }
  json += " ]\n}\n";
  std::fputs(json.c_str(), stdout);
  return 0;
}
