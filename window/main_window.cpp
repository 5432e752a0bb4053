#include "window/main_window.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QString>
#include <optional>
#include <utility>

#include "window/accessible_roles.h"
#include "window/announcer.h"
#include "window/color_label.h"
#include "window/colors.h"
#include "window/focus_button.h"
#include "window/program_icon.h"
#include "window/screen_fit.h"
#include "window/window_font.h"

using dice::NamedColor;

namespace {

constexpr QPoint kPosition(238, 223);
constexpr QSize kOuterSize(549, 377);  // frame and title bar included
constexpr int kBarLeft = 8;
constexpr int kBarHeight = 10;

// Bar `face` (1..6) as the layout places it, before the first reset empties it.
QRect BarGeometry(int face) { return {kBarLeft, 56 + 16 * (face - 1), 65, kBarHeight}; }

QString Latin1(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* AddLabel(QWidget* form, const char* name, QRect geometry, const QString& caption,
                 std::optional<NamedColor> color, std::optional<NamedColor> fontColor = {}) {
  const auto toColor = [](std::optional<NamedColor> named) -> std::optional<QColor> {
    return named ? std::optional(dice::ColorOf(*named)) : std::nullopt;
  };
  auto* label = new ColorLabel(caption, toColor(color), toColor(fontColor), form);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(geometry);
  return label;
}

QPushButton* AddButton(QWidget* form, const char* name, int left, const QString& caption,
                       const QString& description) {
  auto* button = new FocusButton(caption, form);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(left, 264, 75, 25);
  // What it does, for anyone who cannot read 回: the captions alone are only numbers. The
  // tooltip is also its description for a screen reader, as Qt makes any widget's tooltip.
  button->setToolTip(description);
  // Return and Enter press the focused button, as Space does and as on most desktops.
  button->setAutoDefault(true);
  return button;
}

}  // namespace

TForm1::TForm1(dice::StartSeedSource startSeed, const QLocale& language, QWidget* parent)
    : QWidget(parent), translation_(language), tally_(generator_, display_, std::move(startSeed)) {
  InstallAccessibleRoles();
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Form1"));
  setWindowIcon(ProgramIcon());
  setFont(dice::WindowFont());
  // The form is drawn in the desktop's button face with its window text, as the palette's own
  // roles; a palette of its own would cost a third of the time to the first frame. A window
  // that does not fill its own background is painted in the palette's Window role instead.
  setBackgroundRole(QPalette::Button);
  setForegroundRole(QPalette::WindowText);
  setAutoFillBackground(true);
  // At its place in the layout, unless that would put part of it off the screen, where a larger
  // text scale makes the window too big for it. No window manager has framed it yet: until one
  // does, the client takes the whole outer rectangle, and Qt keeps that place for the frame.
  // Nor can it be made smaller than that, where part of the layout would be cut off.
  const QRect outer =
      dice::ClientWithin({kPosition, kOuterSize}, {}, dice::ScreenAreaOf(*screen()));
  setMinimumSize(outer.size());
  move(outer.topLeft());
  resize(outer.size());

  // In creation order: each control is drawn over the ones before it, the bars over the chart.
  Label2 = AddLabel(this, "Label2", {8, 40, 500, 200}, QStringLiteral("Probability"),
                    NamedColor::clSilver);
  Label1 = AddLabel(this, "Label1", {24, 16, 33, 12}, QStringLiteral("Label1"), std::nullopt);
  Label3 = AddLabel(this, "Label3", BarGeometry(1), QStringLiteral("Label3"), NamedColor::clRed,
                    NamedColor::clWhite);
  Label4 = AddLabel(this, "Label4", BarGeometry(2), QStringLiteral("Label3"), NamedColor::clSkyBlue,
                    NamedColor::clWhite);
  Label5 = AddLabel(this, "Label5", BarGeometry(3), QStringLiteral("Label3"),
                    NamedColor::clGradientActiveCaption, NamedColor::clWhite);
  Label6 = AddLabel(this, "Label6", BarGeometry(4), QStringLiteral("Label3"), NamedColor::clYellow,
                    NamedColor::clBlack);
  Label7 = AddLabel(this, "Label7", BarGeometry(5), QStringLiteral("Label3"), NamedColor::clLime);
  Label8 = AddLabel(this, "Label8", BarGeometry(6), QStringLiteral("Label3"), NamedColor::clPurple,
                    NamedColor::clWhite);
  Button1 = AddButton(this, "Button1", 16, QStringLiteral("１回"), texts_.ButtonDescription(1));
  Button2 = AddButton(this, "Button2", 104, QStringLiteral("10回"), texts_.ButtonDescription(2));
  Button3 = AddButton(this, "Button3", 192, QStringLiteral("100回"), texts_.ButtonDescription(3));
  Button4 = AddButton(this, "Button4", 280, QStringLiteral("1000回"), texts_.ButtonDescription(4));
  Button5 = AddButton(this, "Button5", 368, QStringLiteral("RESET"), texts_.ButtonDescription(5));
  setTabOrder(Button1, Button2);
  setTabOrder(Button2, Button3);
  setTabOrder(Button3, Button4);
  setTabOrder(Button4, Button5);
  announcer_ = new Announcer(this);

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
      const QRect fitted =
          dice::ClientWithin({kPosition, kOuterSize}, frame, dice::ScreenAreaOf(*screen()));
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
void TForm1::Button1Click() { RollTimes(1); }
void TForm1::Button2Click() { RollTimes(10); }
void TForm1::Button3Click() { RollTimes(100); }
void TForm1::Button4Click() { RollTimes(1000); }
void TForm1::Button5Click() { tally_.ResetTally(); }

void TForm1::RollTimes(int times) {
  for (int i = 0; i < times; ++i) {
    tally_.RollDie();
  }
}

// Only what changed is written, so that the labels are updated and repainted only where the
// picture differs, and the words are formatted only when the counts change.
void TForm1::ShowPicture() {
  const dice::Picture& picture = display_.Shown();
  const dice::Picture* const shown = shown_ ? &*shown_ : nullptr;
  if (shown == nullptr || picture.rolledFace != shown->rolledFace ||
      picture.total != shown->total || picture.rolledFaceCount != shown->rolledFaceCount) {
    Label1->setText(Latin1(dice::StatusLineOf(picture).view()));
    Label1->resize(Label1->sizeHint());
  }
  const std::array<QLabel*, dice::kFaces> bars = Bars();
  for (int face = 1; face <= dice::kFaces; ++face) {
    const dice::BarPicture& bar = picture.Bar(face);
    const dice::BarPicture* const was = shown == nullptr ? nullptr : &shown->Bar(face);
    QLabel* const label = bars[static_cast<std::size_t>(face - 1)];
    if (was == nullptr || bar.width != was->width) {
      label->resize(bar.width, kBarHeight);
    }
    if (bar.percent && (was == nullptr || bar.percent != was->percent)) {
      label->setText(Latin1(dice::PercentText(*bar.percent)));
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
