#include "window/main_window.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QString>
#include <optional>
#include <utility>

#include "display/buttons.h"
#include "display/design.h"
#include "window/accessible_roles.h"
#include "window/announcer.h"
#include "window/color_label.h"
#include "window/colors.h"
#include "window/focus_button.h"
#include "window/latin1.h"
#include "window/program_icon.h"
#include "window/screen_fit.h"
#include "window/window_font.h"

using dice::NamedColor;

namespace {

QRect RectOf(dice::Box box) { return {box.left, box.top, box.width, box.height}; }

// The window's outer rectangle, frame and title bar included, as the design places it.
QRect OuterRect() { return RectOf(dice::kWindowOuter); }

QLabel* AddLabel(QWidget* form, const QString& name, dice::Box box, const QString& caption,
                 std::optional<dice::ColorPair> colors) {
  const auto toColor = [](std::optional<NamedColor> named) -> std::optional<QColor> {
    return named ? std::optional(dice::ColorOf(*named)) : std::nullopt;
  };
  auto* label = colors ? new dice::ColorLabel(caption, dice::ColorOf(colors->color),
                                              toColor(colors->textColor), form)
                       : new dice::ColorLabel(caption, std::nullopt, std::nullopt, form);
  label->setObjectName(name);
  label->setGeometry(RectOf(box));
  return label;
}

// Bar `face` (1..6): Label3 for face 1 to Label8 for face 6, all of them captioned "Label3" by
// the design, as the first was before it was copied.
QLabel* AddBar(QWidget* form, int face) {
  return AddLabel(form, QStringLiteral("Label%1").arg(face + 2), dice::BarBox(face),
                  QStringLiteral("Label3"), dice::BarColorsOf(face));
}

// Button 1 to 5, with its tooltip: what it does in words, which Qt also makes its description
// for a screen reader.
QPushButton* AddButton(QWidget* form, int number, const dice::WindowTexts& texts) {
  const std::string_view caption = dice::ButtonDesignOf(number).caption;
  auto* button = new dice::FocusButton(
      QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())), form);
  button->setObjectName(QStringLiteral("Button%1").arg(number));
  button->setGeometry(RectOf(dice::ButtonBox(number)));
  button->setToolTip(texts.ButtonDescription(number));
  // Return and Enter press the focused button, as Space does and as on most desktops.
  button->setAutoDefault(true);
  return button;
}

}  // namespace

TForm1::TForm1(dice::StartSeedSource startSeed, const QLocale& language, QWidget* parent)
    : QWidget(parent), translation_(language), tally_(generator_, display_, std::move(startSeed)) {
  dice::SetAccessibleRole(staticMetaObject, QAccessible::Window);
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Form1"));
  setWindowIcon(dice::ProgramIcon());
  setFont(dice::WindowFont());
  // The form is drawn in the desktop's button face with its window text: two roles of the same
  // palette, the desktop's, which it follows wherever that changes. A window that does not fill
  // its own background is painted in the palette's Window role instead.
  setBackgroundRole(QPalette::Button);
  setForegroundRole(QPalette::WindowText);
  setAutoFillBackground(true);
  // At its place in the layout, unless that would put part of it off the screen, where a larger
  // text scale makes the window too big for it. No window manager has framed it yet: until one
  // does, the client takes the whole outer rectangle, and Qt keeps that place for the frame.
  // Nor can it be made smaller than that, where part of the layout would be cut off.
  const QRect outer = dice::ClientWithin(OuterRect(), {}, dice::ScreenAreaOf(*screen()));
  setMinimumSize(outer.size());
  move(outer.topLeft());
  resize(outer.size());

  // In creation order: each control is drawn over the ones before it, the bars over the chart.
  Label2 = AddLabel(this, QStringLiteral("Label2"), dice::kChart, QStringLiteral("Probability"),
                    dice::kChartColors);
  Label1 = AddLabel(this, QStringLiteral("Label1"), dice::kStatusLine, QStringLiteral("Label1"),
                    std::nullopt);
  Label3 = AddBar(this, 1);
  Label4 = AddBar(this, 2);
  Label5 = AddBar(this, 3);
  Label6 = AddBar(this, 4);
  Label7 = AddBar(this, 5);
  Label8 = AddBar(this, 6);
  Button1 = AddButton(this, 1, texts_);
  Button2 = AddButton(this, 2, texts_);
  Button3 = AddButton(this, 3, texts_);
  Button4 = AddButton(this, 4, texts_);
  Button5 = AddButton(this, 5, texts_);
  setTabOrder(Button1, Button2);
  setTabOrder(Button2, Button3);
  setTabOrder(Button3, Button4);
  setTabOrder(Button4, Button5);
  announcer_ = new dice::Announcer(this);

  SetOnClick(Button1, &TForm1::Button1Click);
  SetOnClick(Button2, &TForm1::Button2Click);
  SetOnClick(Button3, &TForm1::Button3Click);
  SetOnClick(Button4, &TForm1::Button4Click);
  SetOnClick(Button5, &TForm1::Button5Click);

  Handle(&TForm1::FormCreate);
}

bool TForm1::event(QEvent* event) {
  // The layout's place and size include the frame, which a window manager reports only some time
  // after the window is shown, if at all: once it is known, the framed window is fitted to the
  // layout's outer rectangle, within the screen. Which event brings it depends on the window
  // manager: one that does not focus new windows reports it with a move.
  const QEvent::Type type = event->type();
  if (!frameFitted_ && (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize ||
                        type == QEvent::WindowActivate)) {
    const QRect outer = frameGeometry();
    const QRect client = geometry();
    const QMargins frame(client.left() - outer.left(), client.top() - outer.top(),
                         outer.right() - client.right(), outer.bottom() - client.bottom());
    if (!frame.isNull()) {
      frameFitted_ = true;
      const QRect fitted = dice::ClientWithin(OuterRect(), frame, dice::ScreenAreaOf(*screen()));
      setMinimumSize(fitted.size());
      setGeometry(fitted);
    }
  }
  return QWidget::event(event);
}

void TForm1::SetOnClick(QPushButton* button, Handler handler) {
  connect(button, &QPushButton::clicked, this, [this, handler] { Handle(handler); });
}

void TForm1::Handle(Handler handler) {
  (this->*handler)();
  ShowPicture();
  announcer_->Announce(Label1->text());
}

void TForm1::FormCreate() { tally_.StartTally(); }
void TForm1::Button1Click() { dice::PressButton(tally_, 1); }
void TForm1::Button2Click() { dice::PressButton(tally_, 2); }
void TForm1::Button3Click() { dice::PressButton(tally_, 3); }
void TForm1::Button4Click() { dice::PressButton(tally_, 4); }
void TForm1::Button5Click() { dice::PressButton(tally_, 5); }

// Only what changed is written, so that the labels are updated and repainted only where the
// picture differs, and the words are formatted only when the counts change.
void TForm1::ShowPicture() {
  const dice::Picture& picture = display_.Shown();
  const dice::Picture* const shown = shown_ ? &*shown_ : nullptr;
  if (shown == nullptr || picture.rolledFace != shown->rolledFace ||
      picture.total != shown->total || picture.rolledFaceCount != shown->rolledFaceCount) {
    Label1->setText(dice::Latin1(dice::StatusLineOf(picture).view()));
    Label1->resize(Label1->sizeHint());
  }
  const std::array<QLabel*, dice::kFaces> bars = Bars();
  for (int face = 1; face <= dice::kFaces; ++face) {
    const dice::BarPicture& bar = picture.Bar(face);
    const dice::BarPicture* const was = shown == nullptr ? nullptr : &shown->Bar(face);
    QLabel* const label = bars[static_cast<std::size_t>(face - 1)];
    if (was == nullptr || bar.width != was->width) {
      label->resize(bar.width, dice::kBarHeight);
    }
    if (bar.percent && (was == nullptr || bar.percent != was->percent)) {
      label->setText(dice::Latin1(dice::PercentText(*bar.percent)));
    }
  }
  // Every count changes with the total: a roll adds to it, a reset zeroes them all.
  if (shown == nullptr || picture.total != shown->total) {
    ShowCountsInWords(picture);
  }
  shown_ = picture;
}

void TForm1::ShowCountsInWords(const dice::Picture& picture) {
  std::array<QString, dice::kFaces> names;
  const std::array<QLabel*, dice::kFaces> bars = Bars();
  for (int face = 1; face <= dice::kFaces; ++face) {
    const auto index = static_cast<std::size_t>(face - 1);
    const QString share = texts_.BarShare(picture, face);
    // A screen reader reads a label's name, in review and where-am-I, and not its description:
    // the name says what the bar shows, its face first, since no bar shows its number. The
    // tooltip, which Qt also makes the description, is the same words for a sighted user.
    names[index] = texts_.BarName(face, share);
    bars[index]->setAccessibleName(names[index]);
    bars[index]->setToolTip(names[index]);
  }
  Label2->setToolTip(texts_.ChartDescription(picture, names));
}
