#pragma once

#include <QFuture>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "shared/utils/program_runner.h"

namespace zt::app::apps {

// Starts an installed application as the desktop does. Tests hand in a fake.
class AppLauncher {
 public:
  virtual ~AppLauncher() = default;
  // Whether the application at `path` (a desktop entry, an AppImage or an application bundle)
  // could be started.
  virtual QFuture<bool> launch(const QString& path) = 0;
};

// Linux: a desktop entry through `gio launch`, else `gtk-launch` with its desktop-file id, else
// its Exec line run directly (launchCommand); an AppImage runs itself. A program started
// directly is left to run on its own.
class DesktopAppLauncher final : public AppLauncher {
 public:
  // Starts a program detached from this one; false when it cannot be started.
  using StartDetached = std::function<bool(const QString& program, const QStringList& arguments)>;

  DesktopAppLauncher(std::shared_ptr<ProgramRunner> runner, StartDetached start);
  QFuture<bool> launch(const QString& path) override;

  static StartDetached processStarter();

 private:
  static QFuture<bool> tryTools(std::shared_ptr<ProgramRunner> runner, StartDetached start,
                                const QString& path, int tool);

  std::shared_ptr<ProgramRunner> runner_;
  StartDetached start_;
};

// Elsewhere: the application is handed to its default handler (macOS's open launches a
// bundle), which reports nothing back.
class HandlerAppLauncher final : public AppLauncher {
 public:
  QFuture<bool> launch(const QString& path) override;
};

}  // namespace zt::app::apps
