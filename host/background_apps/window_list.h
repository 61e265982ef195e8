#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "platform/command_runner.h"

namespace zt::host {

// A top-level window of the desktop.
struct WindowInfo {
  QString id;
  qint64 pid = 0;
  bool normal = true;   // an ordinary application window (not a dock, panel or desktop)
  bool hidden = false;  // minimised or otherwise hidden
};

class WindowList {
 public:
  virtual ~WindowList() = default;
  // The desktop's windows; none when the list cannot be read (no X server, no tool).
  virtual std::optional<QList<WindowInfo>> windows() = 0;
  virtual bool activate(const QString& windowId) = 0;
};

// Parsers of xprop's answers.
QStringList parseClientList(const QString& xpropRootOutput);
WindowInfo parseWindowProperties(const QString& windowId, const QString& xpropOutput);

// The X11 window manager's client list read with xprop (works for X11 sessions and for
// XWayland windows); activation through wmctrl when it is installed.
class X11WindowList final : public WindowList {
 public:
  explicit X11WindowList(CommandRunner& runner,
                         QString xprop = locateSystemTool(QStringLiteral("xprop")),
                         QString wmctrl = locateSystemTool(QStringLiteral("wmctrl")))
      : runner_(runner), xprop_(std::move(xprop)), wmctrl_(std::move(wmctrl)) {}
  std::optional<QList<WindowInfo>> windows() override;
  bool activate(const QString& windowId) override;

 private:
  CommandRunner& runner_;
  QString xprop_;
  QString wmctrl_;
};

}  // namespace zt::host
