#include "background_apps/window_list.h"

#include <QFileInfo>
#include <QRegularExpression>

#include "platform/tool_deadlines.h"

namespace zt::host {

namespace {

// The window ids after "window id #" in xprop's answer about a property of type WINDOW
// ("_NET_CLIENT_LIST(WINDOW): window id # 0x1a00003, 0x1c00007"); none when the property is
// not set ("_NET_CLIENT_LIST:  not found.").
std::optional<QStringList> windowIds(const QString& output, QLatin1String property) {
  if (!output.startsWith(property + QLatin1String("(WINDOW)"))) return std::nullopt;
  QStringList ids;
  const qsizetype hash = output.indexOf(QLatin1Char('#'));
  if (hash < 0) return ids;
  static const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
  auto it = id.globalMatch(output.mid(hash + 1));
  while (it.hasNext()) ids.append(it.next().captured(0));
  return ids;
}

// The quoted texts of a property value: "\"xterm\", \"XTerm\"" or "{ \"xeyes\", \"-fg\" }".
QStringList quotedTexts(const QString& value) {
  static const QRegularExpression quoted(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
  QStringList texts;
  auto it = quoted.globalMatch(value);
  while (it.hasNext()) texts.append(it.next().captured(1));
  return texts;
}

// The property's name: what comes before its type in parentheses, or before ":  not found.".
QStringView propertyName(const QString& line) {
  qsizetype end = 0;
  while (end < line.size() && line[end] != QLatin1Char('(') && line[end] != QLatin1Char(':') &&
         line[end] != QLatin1Char(' '))
    ++end;
  return QStringView(line).left(end);
}

bool ran(const CommandOutput& output) { return output.started && !output.crashed; }

}  // namespace

std::optional<QStringList> parseClientList(const QString& xpropRootOutput) {
  return windowIds(xpropRootOutput, QLatin1String("_NET_CLIENT_LIST"));
}

std::optional<QString> parseWindowManagerCheck(const QString& xpropRootOutput) {
  const auto ids = windowIds(xpropRootOutput, QLatin1String("_NET_SUPPORTING_WM_CHECK"));
  if (!ids || ids->isEmpty()) return std::nullopt;
  return ids->first();
}

WindowInfo parseWindowProperties(const QString& windowId, const QString& xpropOutput,
                                 const QString& hostName) {
  WindowInfo window;
  window.id = windowId;
  for (const QString& line : xpropOutput.split(QLatin1Char('\n'))) {
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0) continue;
    const QStringView name = propertyName(line);
    const QString value = line.mid(equals + 1).trimmed();
    if (name == QLatin1String("_NET_WM_PID")) {
      window.pid = value.toLongLong();
    } else if (name == QLatin1String("_NET_WM_WINDOW_TYPE")) {
      window.normal = value.contains(QLatin1String("_NET_WM_WINDOW_TYPE_NORMAL")) ||
                      value.contains(QLatin1String("_NET_WM_WINDOW_TYPE_DIALOG"));
    } else if (name == QLatin1String("_NET_WM_STATE")) {
      window.hidden = value.contains(QLatin1String("_NET_WM_STATE_HIDDEN"));
    } else if (name == QLatin1String("WM_CLASS") || name == QLatin1String("_NET_WM_NAME")) {
      window.programNames += quotedTexts(value);
    } else if (name == QLatin1String("WM_COMMAND")) {
      const QStringList command = quotedTexts(value);
      if (!command.isEmpty()) window.programNames.append(QFileInfo(command.first()).fileName());
    } else if (name == QLatin1String("WM_CLIENT_MACHINE")) {
      const QStringList machine = quotedTexts(value);
      window.remote =
          !machine.isEmpty() && machine.first().compare(hostName, Qt::CaseInsensitive) != 0;
    }
  }
  window.programNames.removeAll(QString());
  return window;
}

bool X11WindowList::readsWholeDesktop() const {
  return !environment_.value(QStringLiteral("DISPLAY")).isEmpty() &&
         environment_.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty() &&
         environment_.value(QStringLiteral("XDG_SESSION_TYPE")) != QLatin1String("wayland");
}

std::optional<QString> X11WindowList::properties(const QString& windowId,
                                                 const QStringList& names) {
  const CommandOutput output = runner_.run(
      xprop_, QStringList{QStringLiteral("-id"), windowId} + names, std::nullopt, deadline::kXprop);
  if (!ran(output)) return std::nullopt;
  if (output.exitCode != 0) return QString();
  return QString::fromUtf8(output.standardOutput);
}

std::optional<WindowInfo> X11WindowList::applicationWindow(const QString& windowId) {
  const auto owner =
      properties(windowId, {QStringLiteral("_NET_WM_PID"), QStringLiteral("_NET_WM_WINDOW_TYPE"),
                            QStringLiteral("_NET_WM_STATE")});
  if (!owner) return std::nullopt;
  if (owner->isEmpty()) return WindowInfo{};
  WindowInfo window = parseWindowProperties(windowId, *owner, hostName_);
  if (window.pid > 0) return window;
  // A window that names no process may still say which program draws it, and where.
  const auto names =
      properties(windowId, {QStringLiteral("WM_CLASS"), QStringLiteral("WM_CLIENT_MACHINE"),
                            QStringLiteral("WM_COMMAND")});
  if (!names) return std::nullopt;
  if (names->isEmpty()) return WindowInfo{};
  const WindowInfo named = parseWindowProperties(windowId, *names, hostName_);
  window.programNames = named.programNames;
  window.remote = named.remote;
  return window;
}

std::optional<WindowInfo> X11WindowList::windowManager() {
  const CommandOutput root =
      runner_.run(xprop_, {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")},
                  std::nullopt, deadline::kXprop);
  if (!ran(root) || root.exitCode != 0) return std::nullopt;
  const std::optional<QString> check =
      parseWindowManagerCheck(QString::fromUtf8(root.standardOutput));
  if (!check) return std::nullopt;
  const auto answer =
      properties(*check, {QStringLiteral("_NET_WM_PID"), QStringLiteral("_NET_WM_NAME")});
  if (!answer || answer->isEmpty()) return std::nullopt;
  WindowInfo manager = parseWindowProperties(*check, *answer, hostName_);
  manager.normal = false;
  manager.windowManager = true;
  return manager;
}

std::optional<QList<WindowInfo>> X11WindowList::windows() {
  if (xprop_.isEmpty() || !readsWholeDesktop()) return std::nullopt;
  const CommandOutput root =
      runner_.run(xprop_, {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")},
                  std::nullopt, deadline::kXprop);
  if (!ran(root) || root.exitCode != 0) return std::nullopt;
  const std::optional<QStringList> ids = parseClientList(QString::fromUtf8(root.standardOutput));
  if (!ids) return std::nullopt;
  QList<WindowInfo> list;
  for (const QString& id : *ids) {
    const std::optional<WindowInfo> window = applicationWindow(id);
    if (!window) return std::nullopt;
    if (!window->id.isEmpty()) list.append(*window);  // else it closed in the meantime
  }
  const std::optional<WindowInfo> manager = windowManager();
  if (!manager) return std::nullopt;
  list.append(*manager);
  return list;
}

bool X11WindowList::activate(const QString& windowId) {
  if (wmctrl_.isEmpty()) return false;
  const CommandOutput output =
      runner_.run(wmctrl_, {QStringLiteral("-i"), QStringLiteral("-a"), windowId}, std::nullopt,
                  deadline::kWmctrl);
  return ran(output) && output.exitCode == 0;
}

}  // namespace zt::host
