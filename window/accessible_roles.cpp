#include "window/accessible_roles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

namespace {

QAccessibleInterface* AccessibleOf(const QString& className, QObject* object) {
  if (!object->isWidgetType()) {
    return nullptr;
  }
  auto* widget = static_cast<QWidget*>(object);
  if (className == QLatin1String("TForm1")) {
    return new QAccessibleWidget(widget, QAccessible::Window);
  }
  if (className == QLatin1String("Announcer")) {
    return new QAccessibleWidget(widget, QAccessible::Notification);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleRoles() {
  [[maybe_unused]] static const bool installed = [] {
    QAccessible::installFactory(AccessibleOf);
    return true;
  }();
}
