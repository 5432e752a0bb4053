#include "window/accessible_roles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaObject>
#include <QString>
#include <QWidget>

#include "window/announcer.h"
#include "window/main_window.h"

namespace {

// By the object's own class, as Qt asks for it, and not a class derived from it.
QAccessibleInterface* AccessibleOf(const QString& /*className*/, QObject* object) {
  const QMetaObject* const type = object->metaObject();
  if (type == &TForm1::staticMetaObject) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  }
  if (type == &Announcer::staticMetaObject) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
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
