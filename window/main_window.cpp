#include "window/main_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QResource>
#include <QScreen>
#include <QString>
#include <optional>
#include <utility>

#include "window/announcer.h"
#include "window/color_label.h"
#include "window/colors.h"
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

// The program's icon, in the sizes title bars and task switchers ask for, from raw pixels built
// into the program: decoding PNGs cost more than painting the whole window.
QIcon IconPixmaps() {
  QIcon icon;
  for (const int size : {16, 32, 48, 64}) {
    const QResource pixels(QStringLiteral(":/icons/dicetally-%1.rgba").arg(size));
    icon.addPixmap(QPixmap::fromImage(QImage(pixels.data(), size, size, QImage::Format_RGBA8888),
                                      Qt::NoFormatConversion));
  }
  return icon;
}

// The icon's pixmaps are made the first time a platform asks for them: an X11 window manager
// when the window is created, while the offscreen platform and Qt 6.4 on Wayland never ask.
// Until then the window's construction pays only for this engine.
class ProgramIconEngine final : public QIconEngine {
 public:
  QIconEngine* clone() const override { return new ProgramIconEngine(*this); }
  QString key() const override { return QStringLiteral("dicetally"); }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Pixmaps().availableSizes(mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Pixmaps().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Pixmaps().pixmap(size, 1.0, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return Pixmaps().pixmap(size / scale, scale, mode, state);
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Pixmaps().paint(painter, rect, Qt::AlignCenter, mode, state);
  }

 private:
  const QIcon& Pixmaps() {
    if (pixmaps_.isNull()) {
      pixmaps_ = IconPixmaps();
    }
    return pixmaps_;
  }

  QIcon pixmaps_;
};

QIcon ProgramIcon() { return QIcon(new ProgramIconEngine); }

// Assistive technology sees the window as a window titled "Form1", as it sees any program's main
// window: a plain widget of its own would show as an untitled filler.
QAccessibleInterface* FormAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String("TForm1") && object->isWidgetType()) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  }
  return nullptr;
}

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

QPushButton* AddButton(QWidget* form, const char* name, int left, const QString& caption) {
  auto* button = new QPushButton(caption, form);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(left, 264, 75, 25);
  // Return and Enter press the focused button, as Space does and as on most desktops.
  button->setAutoDefault(true);
  return button;
}

}  // namespace

TForm1::TForm1(dice::StartSeedSource startSeed, QWidget* parent)
    : QWidget(parent), tally_(generator_, display_, std::move(startSeed)) {
  // Qt's registry of accessibility factories is the process's; ours joins it once.
  [[maybe_unused]] static const bool accessible = [] {
    QAccessible::installFactory(FormAccessible);
    return true;
  }();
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
  const QRect outer =
      dice::ClientWithin({kPosition, kOuterSize}, {}, dice::ScreenAreaOf(*screen()));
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
  int face = 1;
  for (QLabel* bar : Bars()) {
    bar->setAccessibleName(QStringLiteral("Face %1").arg(face++));
  }
  Button1 = AddButton(this, "Button1", 16, QStringLiteral("１回"));
  Button2 = AddButton(this, "Button2", 104, QStringLiteral("10回"));
  Button3 = AddButton(this, "Button3", 192, QStringLiteral("100回"));
  Button4 = AddButton(this, "Button4", 280, QStringLiteral("1000回"));
  Button5 = AddButton(this, "Button5", 368, QStringLiteral("RESET"));
  // What each button does, for a screen reader: the captions alone are only numbers.
  Button1->setAccessibleDescription(QStringLiteral("Roll the die once"));
  Button2->setAccessibleDescription(QStringLiteral("Roll the die 10 times"));
  Button3->setAccessibleDescription(QStringLiteral("Roll the die 100 times"));
  Button4->setAccessibleDescription(QStringLiteral("Roll the die 1000 times"));
  Button5->setAccessibleDescription(QStringLiteral("Set every count to zero"));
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
      setGeometry(
          dice::ClientWithin({kPosition, kOuterSize}, frame, dice::ScreenAreaOf(*screen())));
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
// picture differs, and the descriptions are formatted only when their counts change.
void TForm1::ShowPicture() {
  const dice::Picture& picture = display_.Shown();
  const dice::Picture* const shown = shown_ ? &*shown_ : nullptr;
  if (shown == nullptr || picture.rolledFace != shown->rolledFace ||
      picture.total != shown->total || picture.rolledFaceCount != shown->rolledFaceCount) {
    Label1->setText(Latin1(dice::StatusLineOf(picture).view()));
    Label1->resize(Label1->sizeHint());
  }
  const bool totalChanged = shown == nullptr || picture.total != shown->total;
  bool countsChanged = totalChanged;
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
    if (totalChanged || bar.count != was->count) {
      const QString description = Latin1(dice::BarDescription(picture, face).view());
      label->setAccessibleDescription(description);
      label->setToolTip(description);
      countsChanged = true;
    }
  }
  if (countsChanged) {
    Label2->setToolTip(Latin1(dice::ChartDescription(picture).view()));
  }
  shown_ = picture;
}
