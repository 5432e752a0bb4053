// The third bar's colour is Windows' own, the right-hand end of an active title bar's gradient:
// read from the system whatever it is set to, with its channels in their places. Windows only.
#include <gtest/gtest.h>
#include <windows.h>

#include <QColor>
#include <QString>
#include <array>

#include "window/colors.h"

namespace {

// Sets the system's colour of the gradient's end for as long as it lives.
class GradientEnd {
 public:
  explicit GradientEnd(COLORREF colour) : was_(GetSysColor(kElement)) { Set(colour); }
  ~GradientEnd() { Set(was_); }
  GradientEnd(const GradientEnd&) = delete;
  GradientEnd& operator=(const GradientEnd&) = delete;

 private:
  static constexpr int kElement = COLOR_GRADIENTACTIVECAPTION;
  static void Set(COLORREF colour) { EXPECT_TRUE(SetSysColors(1, &kElement, &colour)); }
  COLORREF was_;
};

TEST(SystemColour, GradientActiveCaptionIsTheSystemsOwn) {
  // Colours whose three channels all differ, none of them the value used where Windows has none.
  for (const auto& [red, green, blue] :
       std::array<std::array<int, 3>, 2>{{{10, 20, 30}, {240, 128, 7}}}) {
    const GradientEnd set(RGB(red, green, blue));
    EXPECT_EQ(dice::ColorOf(dice::NamedColor::clGradientActiveCaption).name().toStdString(),
              QColor(red, green, blue).name().toStdString());
  }
}

}  // namespace
