#include "background_apps/window_list.h"

#include <QRegularExpression>

namespace zt::host {

std::optional<QStringList> parseClientList(const QString& xpropRootOutput) {
  // "_NET_CLIENT_LIST(WINDOW): window id # 0x1a00003, 0x1c00007"; without a window manager
  // "_NET_CLIENT_LIST:  not found."
  if (!xpropRootOutput.startsWith(QLatin1String("_NET_CLIENT_LIST(WINDOW)"))) return std::nullopt;
  QStringList ids;
  const qsizetype hash = xpropRootOutput.indexOf(QLatin1Char('#'));
  if (hash < 0) return ids;
  static const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
  auto it = id.globalMatch(xpropRootOutput.mid(hash + 1));
  while (it.hasNext()) ids.append(it.next().captured(0));
  return ids;
}

WindowInfo parseWindowProperties(const QString& windowId, const QString& xpropOutput) {
  WindowInfo window;
  window.id = windowId;
  for (const QString& line : xpropOutput.split(QLatin1Char('\n'))) {
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0) continue;
    const QString value = line.mid(equals + 1).trimmed();
    if (line.startsWith(QLatin1String("_NET_WM_PID"))) {
      window.pid = value.toLongLong();
    } else if (line.startsWith(QLatin1String("_NET_WM_WINDOW_TYPE"))) {
      window.normal = value.contains(QLatin1String("_NET_WM_WINDOW_TYPE_NORMAL")) ||
                      value.contains(QLatin1String("_NET_WM_WINDOW_TYPE_DIALOG"));
    } else if (line.startsWith(QLatin1String("_NET_WM_STATE"))) {
      window.hidden = value.contains(QLatin1String("_NET_WM_STATE_HIDDEN"));
    }
  }
  return window;
}

bool X11WindowList::readsWholeDesktop() const {
  return !environment_.value(QStringLiteral("DISPLAY")).isEmpty() &&
         environment_.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty() &&
         environment_.value(QStringLiteral("XDG_SESSION_TYPE")) != QLatin1String("wayland");
}

std::optional<QList<WindowInfo>> X11WindowList::windows() {
  if (xprop_.isEmpty() || !readsWholeDesktop()) return std::nullopt;
  const CommandOutput root =
      runner_.run(xprop_, {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")});
  if (!root.started || root.crashed || root.exitCode != 0) return std::nullopt;
  const std::optional<QStringList> ids = parseClientList(QString::fromUtf8(root.standardOutput));
  if (!ids) return std::nullopt;
  QList<WindowInfo> list;
  for (const QString& id : *ids) {
    const CommandOutput properties = runner_.run(
        xprop_, {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_PID"),
                 QStringLiteral("_NET_WM_WINDOW_TYPE"), QStringLiteral("_NET_WM_STATE")});
    if (!properties.started || properties.crashed) return std::nullopt;
    if (properties.exitCode != 0) continue;  // the window closed in the meantime
    const WindowInfo window =
        parseWindowProperties(id, QString::fromUtf8(properties.standardOutput));
    if (window.pid > 0) list.append(window);
  }
  return list;
}

bool X11WindowList::activate(const QString& windowId) {
  if (wmctrl_.isEmpty()) return false;
  const CommandOutput output =
      runner_.run(wmctrl_, {QStringLiteral("-i"), QStringLiteral("-a"), windowId});
  return output.started && !output.crashed && output.exitCode == 0;
}

}  // namespace zt::host
