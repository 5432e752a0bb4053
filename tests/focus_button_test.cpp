// The focused button is seen by anyone: a ring at least 2 pixels thick around it, at 3:1 or more
// against the same pixels of the unfocused button and against the form around it, on the light
// palette, on qt6ct's darker scheme, on a high-contrast palette and where the buttons are lighter
// than the window. Without the focus a button is
// drawn exactly as a plain QPushButton. Measured on the rendered window.
#include "window/focus_button.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPalette>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStyle>
#include <QTest>
#include <algorithm>

#include "test_support/test_program.h"
#include "window/colors.h"

namespace {

// qt6ct's darker colour scheme, from the file Debian's qt6ct package installs: a colour for
// every role of the palette, in the order of QPalette::ColorRole, as qt6ct reads it.
QPalette Qt6ctScheme(const QString& path) {
  QPalette palette;
  const QSettings scheme(path, QSettings::IniFormat);
  const std::pair<QPalette::ColorGroup, const char*> groups[] = {
      {QPalette::Active, "ColorScheme/active_colors"},
      {QPalette::Inactive, "ColorScheme/inactive_colors"},
      {QPalette::Disabled, "ColorScheme/disabled_colors"}};
  for (const auto& [group, key] : groups) {
    const QStringList colors = scheme.value(QLatin1String(key)).toStringList();
    for (int role = 0; role < colors.size() && role < QPalette::NColorRoles; ++role) {
      palette.setColor(group, static_cast<QPalette::ColorRole>(role), QColor(colors[role]));
    }
  }
  return palette;
}

// White on black, as high-contrast desktop themes have it.
QPalette HighContrast() {
  QPalette palette(Qt::black);  // the button face; Qt derives the bevels from it
  for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
    palette.setColor(role, Qt::black);
  }
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText}) {
    palette.setColor(role, Qt::white);
  }
  palette.setColor(QPalette::Highlight, QColor(0, 255, 255));
  palette.setColor(QPalette::HighlightedText, Qt::black);
  return palette;
}

// Light buttons on a darker grey window, as some themes have them: the buttons' text is dark
// and the window's white, so a ring drawn in the window's text colour would vanish on a button.
// (Fusion draws a button's outline in a shade of the window: on a much darker window, no single
// colour of ring would stand out from both the outline and the face.)
QPalette LightButtonsOnADarkerWindow() {
  QPalette palette(QColor(224, 224, 224), QColor(138, 138, 138));  // the button face, the window
  palette.setColor(QPalette::ButtonText, Qt::black);
  for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text}) {
    palette.setColor(role, Qt::white);
  }
  return palette;
}

// The colour at the centre of logical pixel (x, y).
QColor PixelAt(const QImage& image, QPoint at) {
  const qreal ratio = image.devicePixelRatio();
  return image.pixelColor(static_cast<int>((at.x() + 0.5) * ratio),
                          static_cast<int>((at.y() + 0.5) * ratio));
}

QImage FormWithFocusOn(TestProgram& p, int button) {
  p.Button(button)->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  return p.form.grab().toImage();
}

}  // namespace

class FocusButtonTest : public QObject {
  Q_OBJECT

 private slots:
  void focusRingIsSeen_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << QApplication::style()->standardPalette();
    const QString darker = QStringLiteral("/usr/share/qt6ct/colors/darker.conf");
    QVERIFY2(QFile::exists(darker), "qt6ct's schemes are missing: script/bootstrap installs them");
    QTest::newRow("qt6ct darker") << Qt6ctScheme(darker);
    QTest::newRow("high contrast") << HighContrast();
    QTest::newRow("light buttons on a darker window") << LightButtonsOnADarkerWindow();
  }

  void focusRingIsSeen() {
    QFETCH(QPalette, palette);
    const QPalette before = QApplication::palette();
    QApplication::setPalette(palette);
    const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
    TestProgram p(271U);
    p.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&p.form));
    constexpr int kRing = 2;
    double leastAgainstUnfocused = 21;
    double leastAgainstForm = 21;
    for (int button = 1; button <= 5; ++button) {
      const QImage focused = FormWithFocusOn(p, button);
      const QImage unfocused = FormWithFocusOn(p, button % 5 + 1);
      const QRect edge = p.Button(button)->geometry();
      const QColor form = PixelAt(focused, QPoint(edge.left() - 4, edge.center().y()));
      QCOMPARE(form, palette.color(QPalette::Button));
      // Every pixel of the outer band, corners included.
      for (int y = edge.top(); y <= edge.bottom(); ++y) {
        for (int x = edge.left(); x <= edge.right(); ++x) {
          const int inward =
              std::min({x - edge.left(), edge.right() - x, y - edge.top(), edge.bottom() - y});
          if (inward >= kRing) {
            continue;
          }
          const QColor ring = PixelAt(focused, QPoint(x, y));
          leastAgainstUnfocused = std::min(
              leastAgainstUnfocused, dice::ContrastRatio(ring, PixelAt(unfocused, QPoint(x, y))));
          leastAgainstForm = std::min(leastAgainstForm, dice::ContrastRatio(ring, form));
        }
      }
    }
    qInfo("focus ring contrast: %.2f:1 against the unfocused button, %.2f:1 against the form",
          leastAgainstUnfocused, leastAgainstForm);
    QVERIFY2(leastAgainstUnfocused >= 3, qPrintable(QString::number(leastAgainstUnfocused)));
    QVERIFY2(leastAgainstForm >= 3, qPrintable(QString::number(leastAgainstForm)));
  }

  // Without the focus, each button is drawn pixel for pixel as a plain QPushButton with its
  // caption, size and flags; with the focus, it is still a push button to assistive technology.
  void unfocusedButtonIsThePlainOne() {
    TestProgram p(271U);
    p.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&p.form));
    QWidget plainForm;
    plainForm.setFont(p.form.font());
    for (int button = 1; button <= 5; ++button) {
      p.Button(button % 5 + 1)->setFocus(Qt::TabFocusReason);
      QPushButton plain(p.Button(button)->text(), &plainForm);
      plain.resize(p.Button(button)->size());
      plain.setAutoDefault(true);
      QCOMPARE(p.Button(button)->grab().toImage(), plain.grab().toImage());
      p.Button(button)->setFocus(Qt::TabFocusReason);
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(p.Button(button));
      QCOMPARE(accessible->role(), QAccessible::Button);
      QVERIFY(accessible->state().focused);
      QCOMPARE(p.Button(button)->metaObject()->className(), "QPushButton");
    }
  }
};

QTEST_MAIN(FocusButtonTest)
#include "focus_button_test.moc"
