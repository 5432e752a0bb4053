#include "window/main_window.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QFontInfo>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

#include "engine/die.h"
#include "engine/tally.h"
#include "test_support/test_program.h"
#include "tests/window_model.h"
#include "window/color_label.h"
#include "window/colors.h"

namespace {

constexpr std::uint32_t kStartSeed = 271U;
constexpr int kFaces = dice::kFaces;

struct Program : TestProgram {
  Program() : TestProgram(kStartSeed) {}
};

// The desktop's colours for this test: every role the window uses differs from the others and
// from black, so that a label drawn in the wrong one shows.
const QColor kButtonFace(222, 214, 190);
const QColor kWindowBackground(60, 90, 120);
const QColor kWindowText(30, 60, 150);

const std::array<QColor, kFaces> kBarColors = {QColor(255, 0, 0),     QColor(166, 202, 240),
                                               QColor(185, 209, 234), QColor(255, 255, 0),
                                               QColor(0, 255, 0),     QColor(128, 0, 128)};
const QColor kSilver(192, 192, 192);

// The rendered colour at the centre of the logical pixel (x, y), at any device pixel ratio.
QColor PixelAt(const QImage& image, int x, int y) {
  const qreal ratio = image.devicePixelRatio();
  return image.pixelColor(static_cast<int>((x + 0.5) * ratio), static_cast<int>((y + 0.5) * ratio));
}

// Whether text in `ink` is drawn somewhere in `area` over `background`: some pixel there is the
// two blended, at least half ink. Glyph edges are smoothed, so few pixels are pure ink.
bool ShowsInk(const QImage& image, QRect area, const QColor& background, const QColor& ink) {
  const std::array<int, 3> from = {background.red(), background.green(), background.blue()};
  const std::array<int, 3> to = {ink.red(), ink.green(), ink.blue()};
  std::size_t widest = 0;  // the channel in which ink and background differ most
  for (std::size_t c = 1; c < 3; ++c) {
    widest = std::abs(to[c] - from[c]) > std::abs(to[widest] - from[widest]) ? c : widest;
  }
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor pixel = PixelAt(image, x, y);
      const std::array<int, 3> at = {pixel.red(), pixel.green(), pixel.blue()};
      const double share = double(at[widest] - from[widest]) / (to[widest] - from[widest]);
      bool blended = share >= 0.5;
      for (std::size_t c = 0; c < 3 && blended; ++c) {
        blended = std::abs(at[c] - (from[c] + share * (to[c] - from[c]))) <= 16;
      }
      if (blended) {
        return true;
      }
    }
  }
  return false;
}

int BarRow(int face) { return 56 + 16 * (face - 1) + 5; }

// The tooltip Qt shows when the mouse rests on `widget` at `at`, or "" when none shows.
QString ToolTipShownAt(QWidget* widget, QPoint at) {
  QHelpEvent hover(QEvent::ToolTip, at, widget->mapToGlobal(at));
  QApplication::sendEvent(widget, &hover);
  QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
  QToolTip::hideText();
  return text;
}

void CheckLabels(const Program& p, const WindowModel& e) {
  QCOMPARE(p.Label(1)->text(), e.StatusLine());
  for (int face = 1; face <= kFaces; ++face) {
    QCOMPARE(p.Bar(face)->width(), e.Width(face));
    QCOMPARE(p.Bar(face)->text(), QStringLiteral("%1%").arg(e.Percent(face)));
  }
}

}  // namespace

// Counts, per widget, the paints, the resizes and the changes of its tooltip it receives.
class WidgetEvents final : public QObject {
 public:
  explicit WidgetEvents(const QList<QWidget*>& widgets) {
    for (QWidget* widget : widgets) {
      widget->installEventFilter(this);
    }
  }

  QHash<const QObject*, int> paints;
  QHash<const QObject*, int> resizes;
  QHash<const QObject*, int> toolTipChanges;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints[watched];
    } else if (event->type() == QEvent::Resize) {
      ++resizes[watched];
    } else if (event->type() == QEvent::ToolTipChange) {
      ++toolTipChanges[watched];
    }
    return QObject::eventFilter(watched, event);
  }
};

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Button, kButtonFace);
    palette.setColor(QPalette::Window, kWindowBackground);
    palette.setColor(QPalette::WindowText, kWindowText);
    QApplication::setPalette(palette);
  }

  void textColorOnFixedColors_data() {
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("windowText");
    QTest::addColumn<double>("contrast");  // of the two, by the guidelines' formula elsewhere
    QTest::addColumn<QColor>("drawn");
    QTest::newRow("light desktop on silver")
        << kSilver << QColor(Qt::black) << 11.54 << QColor(Qt::black);
    QTest::newRow("dark desktop on silver")
        << kSilver << QColor(Qt::white) << 1.82 << QColor(Qt::black);
    QTest::newRow("dark desktop on lime")
        << kBarColors[4] << QColor(Qt::white) << 1.37 << QColor(Qt::black);
    QTest::newRow("dark blue text on lime") << kBarColors[4] << kWindowText << 7.14 << kWindowText;
    QTest::newRow("grey text on silver")
        << kSilver << QColor(128, 128, 128) << 2.17 << QColor(Qt::black);
    QTest::newRow("just readable grey on silver")
        << kSilver << QColor(78, 78, 78) << 4.57 << QColor(78, 78, 78);
    QTest::newRow("just too faint grey on silver")
        << kSilver << QColor(80, 80, 80) << 4.43 << QColor(Qt::black);
  }

  void textColorOnFixedColors() {
    QFETCH(QColor, background);
    QFETCH(QColor, windowText);
    QFETCH(double, contrast);
    QFETCH(QColor, drawn);
    QVERIFY2(std::abs(dice::ContrastRatio(background, windowText) - contrast) < 0.01,
             qPrintable(QString::number(dice::ContrastRatio(background, windowText))));
    QCOMPARE(dice::TextColorOn(background, windowText), drawn);
  }

  // On a dark desktop the texts on the layout's fixed colours stay dark, as on a light one, and
  // everything on the desktop's own colours follows the desktop.
  void darkDesktopKeepsTheTextsReadable() {
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    const QColor darkFace(53, 53, 53);
    dark.setColor(QPalette::Button, darkFace);
    dark.setColor(QPalette::Window, darkFace);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    QApplication::setPalette(dark);
    const auto restore = qScopeGuard([&light] { QApplication::setPalette(light); });

    Program p;
    p.Click(4);
    const QImage image = p.form.grab().toImage();
    QCOMPARE(PixelAt(image, 530, 200), darkFace);
    QVERIFY(ShowsInk(image, p.Label(1)->geometry(), darkFace, Qt::white));
    const QRect caption(8, 40, 70, 12);  // "Probability", above the bars
    QVERIFY(ShowsInk(image, caption, kSilver, Qt::black));
    QVERIFY(!ShowsInk(image, caption, kSilver, Qt::white));
    QVERIFY(ShowsInk(image, p.Bar(5)->geometry(), kBarColors[4], Qt::black));
    QVERIFY(!ShowsInk(image, p.Bar(5)->geometry(), kBarColors[4], Qt::white));
    // The bars with a font colour of their own keep it.
    QVERIFY(ShowsInk(image, p.Bar(1)->geometry(), kBarColors[0], Qt::white));
  }

  // The whole window on the screen, where the layout puts it if it fits: at 200 % on a 1920 x
  // 1080 screen it does not, and moves up just enough. Qt would show a screen one device pixel
  // shorter as the same logical 540 pixels, and the window keeps clear of that pixel too.
  void windowFitsTheScreen() {
    Program p;
    p.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p.form));
    const QRect area = p.form.screen()->availableGeometry();
    const QRect outer = p.form.frameGeometry();
    qInfo() << "screen area" << area << "window" << outer;
    QVERIFY(area.contains(outer));
    const QRect designed(QPoint(238, 223), outer.size());
    if (area.contains(designed)) {
      QCOMPARE(outer.topLeft(), designed.topLeft());
    } else {
      QCOMPARE(outer.size(), QSize(549, 377));
      QVERIFY2(area.bottom() - outer.bottom() <= 1, "moved up farther than it had to");
    }
  }

  // Shrunk, the window keeps the size it opened at, where every control is in view; larger, it
  // takes the size it is given.
  void windowIsNeverSmallerThanItsLayout() {
    Program p;
    p.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p.form));
    const QSize layout = p.form.size();
    p.form.resize(300, 200);
    QCoreApplication::processEvents();  // where the platform reports the size it took
    QCOMPARE(p.form.size(), layout);
    for (int button = 1; button <= 5; ++button) {
      QVERIFY(p.form.rect().contains(p.Button(button)->geometry()));
    }
    QVERIFY(p.form.rect().contains(p.Label(2)->geometry()));
    p.form.resize(640, 420);
    QTRY_COMPARE(p.form.size(), QSize(640, 420));
  }

  void firstDisplayShowsTheResetState() {
    Program p;
    QCOMPARE(p.Label(1)->text(), QStringLiteral("Dice:0 Total:0: Times:0"));
    QCOMPARE(p.Label(2)->text(), QStringLiteral("Probability"));
    for (int face = 1; face <= kFaces; ++face) {
      QCOMPARE(p.Bar(face)->width(), 0);
      QCOMPARE(p.Bar(face)->text(), QStringLiteral("Label3"));  // never seen: the bar is empty
    }
    const QImage image = p.form.grab().toImage();
    for (int face = 1; face <= kFaces; ++face) {
      QCOMPARE(PixelAt(image, 8, BarRow(face)), kSilver);
      QCOMPARE(PixelAt(image, 300, BarRow(face)), kSilver);
    }
    // "Probability" is drawn in the chart's top-left corner, nowhere else.
    bool inked = false;
    for (int x = 8; x < 80; ++x) {
      for (int y = 40; y < 52; ++y) {
        inked = inked || PixelAt(image, x, y) != kSilver;
      }
    }
    QVERIFY(inked);
    QCOMPARE(PixelAt(image, 200, 45), kSilver);
  }

  void rollButtons_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("times");
    QTest::newRow("once") << 1 << QStringLiteral("１回") << 1;
    QTest::newRow("ten times") << 2 << QStringLiteral("10回") << 10;
    QTest::newRow("a hundred times") << 3 << QStringLiteral("100回") << 100;
    QTest::newRow("a thousand times") << 4 << QStringLiteral("1000回") << 1000;
  }

  void rollButtons() {
    QFETCH(int, button);
    QFETCH(QString, caption);
    QFETCH(int, times);
    Program p;
    WindowModel e(kStartSeed);
    QCOMPARE(p.Button(button)->text(), caption);
    for (int click = 0; click < 3; ++click) {
      p.Click(button);
      e.Roll(times);
      CheckLabels(p, e);
      if (QTest::currentTestFailed()) {
        return;
      }
      QCOMPARE(p.tally().RollTotal(), e.Total());
    }
    int widths = 0;
    for (int face = 1; face <= kFaces; ++face) {
      widths += p.Bar(face)->width();
    }
    QVERIFY(widths <= 500);
  }

  // After 250 rolls from this seed face 6 has 32: 500 x 32 / 250 is 64 exactly, but the share
  // rounded to 64 bits makes it 63.99..., so the bar is 63 pixels.
  void barJustBelowAWholePixel() {
    Program p;
    WindowModel e(kStartSeed);
    for (const int button : {3, 3, 2, 2, 2, 2, 2}) {
      p.Click(button);
      e.Click(button);
    }
    QCOMPARE(e.Total(), 250);
    QCOMPARE(e.Count(6), 32);
    QCOMPARE(p.Bar(6)->width(), 63);
    CheckLabels(p, e);
  }

  void resetZeroesTheBarsAndKeepsTheSequence() {
    Program p;
    WindowModel e(kStartSeed);
    p.Click(3);
    e.Roll(100);
    QStringList texts;
    for (int face = 1; face <= kFaces; ++face) {
      texts << p.Bar(face)->text();
    }
    p.Click(5);
    QCOMPARE(p.Label(1)->text(), QStringLiteral("Dice:0 Total:0: Times:0"));
    for (int face = 1; face <= kFaces; ++face) {
      QCOMPARE(p.Bar(face)->width(), 0);
      QCOMPARE(p.Bar(face)->text(), texts[face - 1]);
    }
    e.Reset();
    p.Click(1);
    e.Roll(1);
    CheckLabels(p, e);
  }

  void statusLineSizesItselfToItsText() {
    Program p;
    const int resetWidth = p.Label(1)->width();
    QCOMPARE(p.Label(1)->size(), p.Label(1)->sizeHint());
    p.Click(4);
    QCOMPARE(p.Label(1)->size(), p.Label(1)->sizeHint());
    QVERIFY(p.Label(1)->width() > resetWidth);
    QCOMPARE(p.Label(1)->pos(), QPoint(24, 16));
  }

  void layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::newRow("chart") << "Label2" << QRect(8, 40, 500, 200) << "Probability";
    QTest::newRow("button once") << "Button1" << QRect(16, 264, 75, 25) << "１回";
    QTest::newRow("button 10") << "Button2" << QRect(104, 264, 75, 25) << "10回";
    QTest::newRow("button 100") << "Button3" << QRect(192, 264, 75, 25) << "100回";
    QTest::newRow("button 1000") << "Button4" << QRect(280, 264, 75, 25) << "1000回";
    QTest::newRow("button reset") << "Button5" << QRect(368, 264, 75, 25) << "RESET";
  }

  void layout() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    Program p;
    auto* control = p.form.findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->property("text").toString(), caption);
  }

  void windowAndControls() {
    Program p;
    QCOMPARE(p.form.objectName(), QStringLiteral("Form1"));
    QCOMPARE(p.form.windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(p.form.size(), QSize(549, 377));  // no frame on this platform
    QCOMPARE(p.form.pos(), QPoint(238, 223));
    QCOMPARE(p.form.palette().color(p.form.backgroundRole()), kButtonFace);
    QCOMPARE(p.form.palette().color(p.form.foregroundRole()), kWindowText);

    // Creation order: the chart first, so that everything else is drawn over it. After the 13
    // controls comes the notification through which a screen reader hears each result: it is a
    // widget because Orca speaks one when it becomes showing, and it draws nothing.
    const QStringList order = {"Label2",  "Label1",  "Label3",  "Label4",   "Label5",
                               "Label6",  "Label7",  "Label8",  "Button1",  "Button2",
                               "Button3", "Button4", "Button5", "Announcer"};
    QStringList children;
    for (QObject* child : p.form.children()) {
      if (child->isWidgetType()) {
        children << child->objectName();
      }
    }
    QCOMPARE(children, order);

    const auto look = [&p](int label) { return static_cast<ColorLabel*>(p.Label(label)); };
    QCOMPARE(look(2)->Color(), std::optional(kSilver));
    QCOMPARE(look(1)->Color(), std::nullopt);
    QCOMPARE(look(1)->FontColor(), kWindowText);
    QCOMPARE(look(2)->FontColor(), kWindowText);
    const std::array<QColor, kFaces> fontColors = {Qt::white, Qt::white,   Qt::white,
                                                   Qt::black, kWindowText, Qt::white};
    for (int face = 1; face <= kFaces; ++face) {
      QLabel* bar = p.Bar(face);
      QCOMPARE(bar->pos(), QPoint(8, 56 + 16 * (face - 1)));
      QCOMPARE(bar->height(), 10);
      QCOMPARE(look(face + 2)->Color(),
               std::optional(kBarColors[static_cast<std::size_t>(face - 1)]));
      QCOMPARE(look(face + 2)->FontColor(), fontColors[static_cast<std::size_t>(face - 1)]);
    }

    const QFontInfo font(p.form.font());
    qInfo() << "window font:" << font.family();
    QVERIFY2(QStringList({"ＭＳ Ｐゴシック", "MS PGothic", "Yu Gothic UI", "Meiryo UI",
                          "IPAPGothic", "VL PGothic", "Noto Sans CJK JP"})
                 .contains(font.family()),
             qPrintable(font.family()));
    for (int label = 1; label <= 8; ++label) {
      const QFontInfo labelFont(p.Label(label)->font());
      QCOMPARE(labelFont.family(), font.family());
      QCOMPARE(labelFont.pixelSize(), 12);
      QVERIFY(!labelFont.bold() && !labelFont.italic());
    }

    for (int button = 1; button <= 4; ++button) {
      QCOMPARE(p.Button(button)->nextInFocusChain(), p.Button(button + 1));
    }
  }

  void keyboardWalksAndPressesTheButtons() {
    Program p;
    p.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&p.form));
    p.Button(5)->setFocus();
    QTest::keyClick(&p.form, Qt::Key_Tab);  // wraps around to "１回"
    QCOMPARE(QApplication::focusWidget(), p.Button(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(p.tally().RollTotal(), 1);
    QTest::keyClick(&p.form, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), p.Button(2));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(p.tally().RollTotal(), 11);
  }

  // Space, Return and Enter each press the focused button, once.
  void keysPressTheFocusedButton_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("total");  // after one roll, then the key
    const std::array<int, 5> totals = {2, 11, 101, 1001, 0};
    const std::array<std::pair<int, const char*>, 3> keys = {
        {{Qt::Key_Space, "Space"}, {Qt::Key_Return, "Return"}, {Qt::Key_Enter, "Enter"}}};
    for (int button = 1; button <= 5; ++button) {
      for (const auto& [key, name] : keys) {
        QTest::addRow("%s on Button%d", name, button)
            << button << key << totals[static_cast<std::size_t>(button - 1)];
      }
    }
  }

  void keysPressTheFocusedButton() {
    QFETCH(int, button);
    QFETCH(int, key);
    QFETCH(int, total);
    Program p;
    p.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&p.form));
    p.Click(1);
    p.Button(button)->setFocus();
    QTest::keyClick(p.Button(button), static_cast<Qt::Key>(key));
    QCOMPARE(p.tally().RollTotal(), total);
    QCOMPARE(p.Label(1)->text().contains(QStringLiteral("Total:%1:").arg(total)), true);
  }

  // The right end of every bar in its own colour, the chart's silver just past it.
  void renderedBars() {
    Program p;
    p.Click(4);
    const QImage image = p.form.grab().toImage();
    for (int face = 1; face <= kFaces; ++face) {
      const int width = p.Bar(face)->width();
      QVERIFY(width > 0);
      QCOMPARE(PixelAt(image, 8 + width - 1, BarRow(face)),
               kBarColors[static_cast<std::size_t>(face - 1)]);
      QCOMPARE(PixelAt(image, 8 + width, BarRow(face)), kSilver);
    }
    // The form in the desktop's button face; the status line's text, and bar 5's, in its window
    // text colour.
    QCOMPARE(PixelAt(image, 530, 200), kButtonFace);
    QVERIFY(ShowsInk(image, p.Label(1)->geometry(), kButtonFace, kWindowText));
    QVERIFY(ShowsInk(image, p.Bar(5)->geometry(), kBarColors[4], kWindowText));
    QVERIFY(!ShowsInk(image, p.Bar(5)->geometry(), kBarColors[4], Qt::black));

    p.Click(5);
    const QImage reset = p.form.grab().toImage();
    for (int face = 1; face <= kFaces; ++face) {
      for (int x = 8; x < 508; x += 7) {
        QCOMPARE(PixelAt(reset, x, BarRow(face)), kSilver);
      }
    }
  }

  // A batch writes the labels once, after its last roll, and the window repaints once. The
  // words that tell the counts are formatted once too: every bar's and the chart's tooltip (and
  // with them the bars' names) change once.
  void aBatchUpdatesTheLabelsOnce() {
    Program p;
    p.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p.form));
    QCoreApplication::processEvents();
    QList<QWidget*> labels = {p.Label(1)};
    for (int face = 1; face <= kFaces; ++face) {
      labels << p.Bar(face);
    }
    WidgetEvents events(labels + QList<QWidget*>{p.Label(2)});
    p.Click(4);
    QTRY_COMPARE(events.paints.value(p.Label(1)), 1);
    QCoreApplication::processEvents();
    QCOMPARE(p.tally().RollTotal(), 1000);
    for (const QWidget* label : labels) {
      const QString name = label->objectName();
      QVERIFY2(events.paints.value(label) <= 1, qPrintable(name));
      QVERIFY2(events.resizes.value(label) == 1, qPrintable(name));
    }
    for (int label = 2; label <= 8; ++label) {
      QCOMPARE(events.toolTipChanges.value(p.Label(label)), 1);
    }
  }

  // After the first roll one bar is full: at any scale it ends exactly where the chart does.
  void fullBarSpansTheChart() {
    Program p;
    p.Click(1);
    const int face = p.Label(1)->text().mid(5, 1).toInt();
    QCOMPARE(p.Bar(face)->width(), 500);
    const QImage image = p.form.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const int chartEnd = static_cast<int>(508 * ratio);  // first device pixel past the chart
    const int row = static_cast<int>((BarRow(face) + 0.5) * ratio);
    const QColor color = kBarColors[static_cast<std::size_t>(face - 1)];
    QCOMPARE(image.pixelColor(chartEnd - 1, row), color);
    QCOMPARE(image.pixelColor(chartEnd, row), kButtonFace);
    const int chartRow = static_cast<int>(230 * ratio);
    QCOMPARE(image.pixelColor(chartEnd - 1, chartRow), kSilver);
    QCOMPARE(image.pixelColor(chartEnd, chartRow), kButtonFace);
  }

  void accessibleNamesAndDescriptions() {
    Program p;
    p.Click(2);
    WindowModel e(kStartSeed);
    e.Roll(10);
    for (int face = 1; face <= kFaces; ++face) {
      QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(p.Bar(face));
      QVERIFY(bar);
      const QString share =
          QStringLiteral("%1%, %2 of 10 rolls").arg(e.Percent(face)).arg(e.Count(face));
      // A screen reader reads the name in review and where-am-I: it carries the share. The
      // tooltip, which Qt makes the description, says the same.
      const QString name = QStringLiteral("Face %1: %2").arg(face).arg(share);
      QCOMPARE(bar->text(QAccessible::Name), name);
      QCOMPARE(bar->text(QAccessible::Description), name);
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(p.Label(1))->text(QAccessible::Name),
             e.StatusLine());
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&p.form);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Form1"));
    // Each button by its caption, then what it does, which is also its tooltip.
    const std::array<QString, 5> whatTheyDo = {
        QStringLiteral("Roll the die once"), QStringLiteral("Roll the die 10 times"),
        QStringLiteral("Roll the die 100 times"), QStringLiteral("Roll the die 1000 times"),
        QStringLiteral("Set every count to zero")};
    for (int button = 1; button <= 5; ++button) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(p.Button(button));
      QCOMPARE(accessible->role(), QAccessible::Button);
      QCOMPARE(accessible->text(QAccessible::Name), p.Button(button)->text());
      QCOMPARE(accessible->text(QAccessible::Description),
               whatTheyDo[static_cast<std::size_t>(button - 1)]);
      QCOMPARE(p.Button(button)->toolTip(), whatTheyDo[static_cast<std::size_t>(button - 1)]);
    }
    // After a reset a bar shows nothing, and says so.
    p.Click(5);
    for (int face = 1; face <= kFaces; ++face) {
      QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(p.Bar(face));
      QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("Face %1: no rolls").arg(face));
      QCOMPARE(bar->text(QAccessible::Description), QStringLiteral("Face %1: no rolls").arg(face));
    }
  }

  // A roll of the face rolled just before leaves the status line's face as it was, but changes
  // every count the words tell: all of them are written anew.
  void sameFaceTwiceTellsTheNewCounts() {
    constexpr std::uint32_t kSeedRollingOneFaceTwice = 3U;
    TestProgram p(kSeedRollingOneFaceTwice);
    WindowModel e(kSeedRollingOneFaceTwice);
    p.Click(1);
    e.Click(1);
    const QString firstFace = e.StatusLine().section(QLatin1Char(' '), 0, 0);
    p.Click(1);
    e.Click(1);
    QCOMPARE(e.StatusLine().section(QLatin1Char(' '), 0, 0), firstFace);
    for (int face = 1; face <= kFaces; ++face) {
      const QString name = QStringLiteral("Face %1: %2%, %3 of 2 rolls")
                               .arg(face)
                               .arg(e.Percent(face))
                               .arg(e.Count(face));
      QCOMPARE(QAccessible::queryAccessibleInterface(p.Bar(face))->text(QAccessible::Name), name);
      QCOMPARE(p.Bar(face)->toolTip(), name);
    }
    QVERIFY(p.Label(2)->toolTip().endsWith(QStringLiteral("\nTotal: 2 rolls")));
  }

  // Hovering shows a sighted user the counts: each bar's, and the whole chart's. A click changes
  // the total, and so every bar's line, even where the face's own count stays.
  void toolTipsShowTheCounts() {
    Program p;
    p.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p.form));
    WindowModel e(kStartSeed);
    for (const int button : {1, 4, 1, 3}) {
      p.Click(button);
      e.Click(button);
      QStringList chart;
      for (int face = 1; face <= kFaces; ++face) {
        const QString bar = QStringLiteral("Face %1: %2%, %3 of %4 %5")
                                .arg(face)
                                .arg(e.Percent(face))
                                .arg(e.Count(face))
                                .arg(e.Total())
                                .arg(e.Total() == 1 ? "roll" : "rolls");
        QCOMPARE(ToolTipShownAt(p.Bar(face), {2, 5}), bar);
        chart << bar;
      }
      chart << QStringLiteral("Total: %1 %2").arg(e.Total()).arg(e.Total() == 1 ? "roll" : "rolls");
      QCOMPARE(ToolTipShownAt(p.Label(2), {300, 190}), chart.join(QLatin1Char('\n')));
    }
    p.Click(5);
    QCOMPARE(ToolTipShownAt(p.Label(2), {300, 190}), QStringLiteral("No rolls"));
    for (int face = 1; face <= kFaces; ++face) {  // an empty bar: no hover
      QCOMPARE(p.Bar(face)->toolTip(), QStringLiteral("Face %1: no rolls").arg(face));
    }
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
