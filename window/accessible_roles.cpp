#include "window/accessible_roles.h"

#include <QAccessibleWidget>
#include <QMetaObject>
#include <QString>
#include <QWidget>
#include <utility>
#include <vector>

namespace dice {

namespace {

// The classes that said their roles, with them; a handful, read on the GUI thread alone.
std::vector<std::pair<const QMetaObject*, QAccessible::Role>>& Roles() {
  static std::vector<std::pair<const QMetaObject*, QAccessible::Role>> roles;
  return roles;
}

QAccessibleInterface* AccessibleOf(const QString& /*className*/, QObject* object) {
  const QMetaObject* const type = object->metaObject();
  for (const auto& [registered, role] : Roles()) {
    if (type == registered && object->isWidgetType()) {
      return new QAccessibleWidget(static_cast<QWidget*>(object), role);
    }
  }
  return nullptr;
}

}  // namespace

void SetAccessibleRole(const QMetaObject& type, QAccessible::Role role) {
  [[maybe_unused]] static const bool installed = [] {
    QAccessible::installFactory(AccessibleOf);
    return true;
  }();
  for (auto& [registered, registeredRole] : Roles()) {
    if (registered == &type) {
      registeredRole = role;
      return;
    }
  }
  Roles().emplace_back(&type, role);
}

}  // namespace dice
