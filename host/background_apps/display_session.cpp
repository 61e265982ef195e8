#include "background_apps/display_session.h"

#include <QRegularExpression>

namespace zt::host {

namespace {

// Where the control group tells nothing, pam_systemd's XDG_SESSION_ID does.
QString sessionOf(const ProcessInfo& process) {
  const QString fromCgroup = sessionOfCgroup(process.cgroup);
  if (!fromCgroup.isEmpty() || process.sessionId.isEmpty()) return fromCgroup;
  return QStringLiteral("session:") + process.sessionId;
}

}  // namespace

QString sameDisplayForm(const QString& display) {
  static const QRegularExpression form(QStringLiteral("^(.*):(\\d+)(\\.\\d+)?$"));
  const QRegularExpressionMatch match = form.match(display.trimmed());
  if (!match.hasMatch()) return display.trimmed();
  QString host = match.captured(1);
  if (host == QLatin1String("unix")) host.clear();
  return host + QLatin1Char(':') + match.captured(2);
}

QString sessionOfCgroup(const QString& cgroup) {
  static const QRegularExpression scope(QStringLiteral("/session-([^/]+)\\.scope(/|$)"));
  static const QRegularExpression manager(QStringLiteral("/user@(\\d+)\\.service(/|$)"));
  if (const QRegularExpressionMatch match = manager.match(cgroup); match.hasMatch())
    return QStringLiteral("manager:") + match.captured(1);
  if (const QRegularExpressionMatch match = scope.match(cgroup); match.hasMatch())
    return QStringLiteral("session:") + match.captured(1);
  return {};
}

std::optional<DisplaySession> DisplaySession::of(const ProcessInfo& own) {
  DisplaySession session;
  session.uid_ = own.uid;
  session.display_ = own.display.isEmpty() ? QString() : sameDisplayForm(own.display);
  session.waylandDisplay_ = own.waylandDisplay;
  if (session.display_.isEmpty() && session.waylandDisplay_.isEmpty()) return std::nullopt;
  if (const QString place = sessionOfCgroup(own.cgroup); !place.isEmpty())
    session.sessions_.insert(place);
  if (!own.sessionId.isEmpty())
    session.sessions_.insert(QStringLiteral("session:") + own.sessionId);
  if (session.sessions_.isEmpty()) return std::nullopt;
  session.sessions_.insert(QStringLiteral("manager:") + QString::number(own.uid));
  return session;
}

bool DisplaySession::drawsHere(const ProcessInfo& process) const {
  return (!display_.isEmpty() && !process.display.isEmpty() &&
          sameDisplayForm(process.display) == display_) ||
         (!waylandDisplay_.isEmpty() && process.waylandDisplay == waylandDisplay_);
}

bool DisplaySession::holds(const ProcessInfo& process) const {
  return process.uid == uid_ && drawsHere(process) && sessions_.contains(sessionOf(process));
}

}  // namespace zt::host
