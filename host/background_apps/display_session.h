#pragma once

#include <QSet>
#include <QString>
#include <optional>

#include "background_apps/process_table.h"

namespace zt::host {

// The display session this application runs in: the display it draws on and the login
// session it belongs to. A process of the same user is one of the session's when it draws on
// the same display and lives in the same login session: the session's own scope (or, where
// the control group tells nothing, the same XDG_SESSION_ID), or the user's service manager,
// which starts the session's applications for it. A program on another display, or left over
// from an earlier login that used the same display number, is not.
class DisplaySession {
 public:
  // None when the application's own display or login session cannot be told.
  static std::optional<DisplaySession> of(const ProcessInfo& own);
  bool holds(const ProcessInfo& process) const;

 private:
  DisplaySession() = default;
  bool drawsHere(const ProcessInfo& process) const;

  uint uid_ = 0;
  QString display_;
  QString waylandDisplay_;
  QSet<QString> sessions_;
};

// The one form of an X display name: ":0", ":0.0" and "unix:0" name the same display.
QString sameDisplayForm(const QString& display);

// The login session that a control group places a process in: "session:<id>" for a session's
// own scope, "manager:<uid>" for the user's service manager; "" for neither.
QString sessionOfCgroup(const QString& cgroup);

}  // namespace zt::host
