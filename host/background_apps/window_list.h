#pragma once

#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QSysInfo>
#include <optional>

#include "platform/command_runner.h"

namespace zt::host {

// A top-level window of the desktop, or the window manager's own check window.
struct WindowInfo {
  QString id;
  qint64 pid = 0;              // 0: the window names no process
  bool normal = true;          // an ordinary application window (not a dock, panel or desktop)
  bool hidden = false;         // minimised or otherwise hidden
  bool windowManager = false;  // the window manager's check window: its owner is the manager
  bool remote = false;         // drawn by a program on another machine
  // What else names the window's program, for a window that names no process: its class
  // (instance and class name), the program of its command, the window manager's name.
  QStringList programNames;
};

class WindowList {
 public:
  virtual ~WindowList() = default;
  // The desktop's windows; none when the list cannot be read or is not the whole desktop.
  virtual std::optional<QList<WindowInfo>> windows() = 0;
  virtual bool activate(const QString& windowId) = 0;
  // The program `activate` runs; "" when it is not installed.
  virtual QString activationTool() const { return QStringLiteral("builtin"); }
};

// Parsers of xprop's answers. The client list is none when the root window has none (no
// window manager that keeps one); so is the check window that names the window manager.
std::optional<QStringList> parseClientList(const QString& xpropRootOutput);
std::optional<QString> parseWindowManagerCheck(const QString& xpropRootOutput);
// A window whose WM_CLIENT_MACHINE names another machine than `hostName` is remote.
WindowInfo parseWindowProperties(const QString& windowId, const QString& xpropOutput,
                                 const QString& hostName = QString());

// The X11 window manager's client list read with xprop, each window's owner, and the window
// manager's check window; activation through wmctrl when it is installed. In a Wayland
// session the X server sees only the XWayland windows, so the list is none there; so it is
// when the window manager names no check window.
class X11WindowList final : public WindowList {
 public:
  explicit X11WindowList(CommandRunner& runner,
                         QProcessEnvironment environment = QProcessEnvironment::systemEnvironment(),
                         QString xprop = locateSystemTool(QStringLiteral("xprop")),
                         QString wmctrl = locateSystemTool(QStringLiteral("wmctrl")),
                         QString hostName = QSysInfo::machineHostName())
      : runner_(runner),
        environment_(std::move(environment)),
        xprop_(std::move(xprop)),
        wmctrl_(std::move(wmctrl)),
        hostName_(std::move(hostName)) {}
  std::optional<QList<WindowInfo>> windows() override;
  bool activate(const QString& windowId) override;
  QString activationTool() const override { return wmctrl_; }

 private:
  bool readsWholeDesktop() const;
  // xprop's answer about one window: none when xprop cannot be run, "" when the window has
  // gone meanwhile.
  std::optional<QString> properties(const QString& windowId, const QStringList& names);
  // The application window `windowId`; none when xprop cannot be run, an empty id when the
  // window has gone.
  std::optional<WindowInfo> applicationWindow(const QString& windowId);
  std::optional<WindowInfo> windowManager();

  CommandRunner& runner_;
  QProcessEnvironment environment_;
  QString xprop_;
  QString wmctrl_;
  QString hostName_;
};

}  // namespace zt::host
