#include "features/apps/services/app_launcher.h"

#include <QFileInfo>

#include "features/apps/models/desktop_entry_fields.h"
#include "services/process_group.h"
#include "shared/utils/loop_task.h"
#include "shared/utils/platform_utils.h"

namespace zt::app::apps {

namespace {

// The launch tools hand the entry to the desktop and return; one still busy after this long
// has started what it could.
constexpr int kToolLimitMs = 15000;

enum LaunchTool { gioLaunch, gtkLaunch, noTool };

// The desktop-file id gtk-launch looks the entry up by: its file name without ".desktop".
QString desktopId(const QString& path) {
  QString name = QFileInfo(path).fileName();
  name.chop(static_cast<qsizetype>(sizeof(".desktop") - 1));
  return name;
}

}  // namespace

DesktopAppLauncher::DesktopAppLauncher(std::shared_ptr<ProgramRunner> runner, StartDetached start)
    : runner_(std::move(runner)), start_(std::move(start)) {}

DesktopAppLauncher::StartDetached DesktopAppLauncher::processStarter() {
  return [](const QString& program, const QStringList& arguments) {
    return kit::startOwnSession(program, arguments);
  };
}

QFuture<bool> DesktopAppLauncher::launch(const QString& path) {
  if (path.isEmpty() || !QFileInfo::exists(path)) return readyFuture(false);
  if (!path.endsWith(QStringLiteral(".desktop"))) return readyFuture(start_(path, {}));
  return tryTools(runner_, start_, path, gioLaunch);
}

// The next way to start the entry, once the one before could not.
QFuture<bool> DesktopAppLauncher::tryTools(std::shared_ptr<ProgramRunner> runner,
                                           StartDetached start, const QString& path, int tool) {
  if (tool == noTool) {
    const std::optional<QStringList> command = launchCommand(path, readDesktopEntryFields(path));
    return readyFuture(command && start(command->first(), command->mid(1)));
  }
  QFuture<ProgramOutcome> run =
      tool == gioLaunch
          ? runner->launch(QStringLiteral("gio"), {QStringLiteral("launch"), path}, kToolLimitMs)
          : runner->launch(QStringLiteral("gtk-launch"), {desktopId(path)}, kToolLimitMs);
  return run
      .then([runner, start, path, tool](const ProgramOutcome& outcome) -> QFuture<bool> {
        if (outcome.succeeded() || (outcome.started && outcome.timedOut)) {
          return readyFuture(true);
        }
        return tryTools(runner, start, path, tool + 1);
      })
      .unwrap();
}

QFuture<bool> HandlerAppLauncher::launch(const QString& path) {
  platform_utils::openFile(path);
  return readyFuture(true);
}

}  // namespace zt::app::apps
