#pragma once

#include <QWidget>

class QString;

namespace dice {

// Tells a screen reader a line the moment it comes. Qt 6.4 has no announcement event, and Orca
// 43 says nothing when a label away from the focus changes its text; but it speaks any
// notification that becomes showing, by its name. So this is a widget that assistive technology
// sees as a notification and that draws nothing: each Announce names it after the line and
// shows it anew. On Windows, where Qt's UI Automation bridge says nothing of a widget shown or
// renamed, it also reports the line as its new value: the bridge raises a value that is text as
// a UI Automation notification, which Narrator and NVDA speak.
class Announcer final : public QWidget {
  Q_OBJECT

 public:
  // On `parent`, the window whose lines it tells.
  explicit Announcer(QWidget* parent);

  // Says `text`, once the window is on screen; before that it only keeps it.
  void Announce(const QString& text);
};

}  // namespace dice
