#include "window/announcer.h"

#include <QAccessible>
#include <QString>
#include <QVariant>

#include "window/accessible_roles.h"

namespace dice {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  SetAccessibleRole(staticMetaObject, QAccessible::Notification);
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
#ifdef Q_OS_WIN
    QAccessibleValueChangeEvent event(this, QVariant(text));
    QAccessible::updateAccessibility(&event);
#endif
  }
}

}  // namespace dice
