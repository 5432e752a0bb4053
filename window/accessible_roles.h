#pragma once

#include <QAccessible>

struct QMetaObject;

namespace dice {

// Gives assistive technology the role of one of the program's own widget classes, `type`, which
// it would otherwise see as an untitled filler: the window as a window titled "Form1", as any
// program's main window is, and the Announcer as a notification, which Orca speaks as it becomes
// showing. Each class says its own role, when its first widget is made. The role is that of
// `type` itself, as Qt asks by the object's own class, not of a class derived from it. Qt's
// registry of accessibility factories is the process's: the first call adds ours to it.
void SetAccessibleRole(const QMetaObject& type, QAccessible::Role role);

}  // namespace dice
