#pragma once

#include <QList>
#include <QProcessEnvironment>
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
  // The desktop's windows; none when the list cannot be read or is not the whole desktop.
  virtual std::optional<QList<WindowInfo>> windows() = 0;
  virtual bool activate(const QString& windowId) = 0;
};

// Parsers of xprop's answers. The client list is none when the root window has none (no
// window manager that keeps one).
std::optional<QStringList> parseClientList(const QString& xpropRootOutput);
WindowInfo parseWindowProperties(const QString& windowId, const QString& xpropOutput);

// The X11 window manager's client list read with xprop; activation through wmctrl when it
// is installed. In a Wayland session the X server sees only the XWayland windows, so the
// list is none there.
class X11WindowList final : public WindowList {
 public:
  explicit X11WindowList(CommandRunner& runner,
                         QProcessEnvironment environment = QProcessEnvironment::systemEnvironment(),
                         QString xprop = locateSystemTool(QStringLiteral("xprop")),
                         QString wmctrl = locateSystemTool(QStringLiteral("wmctrl")))
      : runner_(runner),
        environment_(std::move(environment)),
        xprop_(std::move(xprop)),
        wmctrl_(std::move(wmctrl)) {}
  std::optional<QList<WindowInfo>> windows() override;
  bool activate(const QString& windowId) override;

 private:
  bool readsWholeDesktop() const;

  CommandRunner& runner_;
  QProcessEnvironment environment_;
  QString xprop_;
  QString wmctrl_;
};

}  // namespace zt::host
