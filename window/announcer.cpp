#include "window/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

namespace {

QAccessibleInterface* NotificationAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String("Announcer") && object->isWidgetType()) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
  }
  return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  // Qt's registry of accessibility factories is the process's; ours joins it once.
  [[maybe_unused]] static const bool accessible = [] {
    QAccessible::installFactory(NotificationAccessible);
    return true;
  }();
  setObjectName(QStringLiteral("Announcer"));
  // No size and no mouse: it covers nothing and draws nothing.
  resize(0, 0);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Hidden until the first line, so that opening the window says no more than the window and
  // its focused button.
  hide();
}

void Announcer::Announce(const QString& text) {
  setAccessibleName(text);
  if (parentWidget()->isVisible()) {
    hide();
    show();
  }
}
