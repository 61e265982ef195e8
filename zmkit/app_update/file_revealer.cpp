#include "app_update/file_revealer.h"

#include <QFileInfo>

#include "services/desktop_opener.h"
#include "services/process_group.h"

namespace zt::kit {
namespace {

// `open -R` hands the path to the file manager and returns.
constexpr std::chrono::seconds kOpenDeadline{10};

FileRevealer::RunResult runProgram(const QString& program, const QStringList& arguments) {
  const WaitedRun run = runToEnd(program, arguments, kOpenDeadline);
  return {run.exitCode, run.error};
}

}  // namespace

FileRevealer::FileRevealer(QString os, UpdateLog log, Runner runner, Reveal reveal,
                           FileExists fileExists)
    : os_(std::move(os)),
      log_(log ? std::move(log) : [](UpdateLogLevel, const QString&, const QString&) {}),
      runner_(runner ? std::move(runner) : &runProgram),
      reveal_(reveal ? std::move(reveal)
                     : [](const QString&
                              path) { return DesktopOpener::current().revealInFileManager(path); }),
      fileExists_(fileExists ? std::move(fileExists)
                             : [](const QString& path) { return QFileInfo(path).isFile(); }) {}

bool FileRevealer::showInFolder(const QString& path) const {
  if (!fileExists_(path)) {
    log_(UpdateLogLevel::error, QStringLiteral("File not found: ") + path, kRevealLogTag);
    return false;
  }
  if (os_ != QLatin1String("macos")) return reveal_(path);
  const RunResult result = runner_(QStringLiteral("open"), {QStringLiteral("-R"), path});
  if (!result.exitCode) {
    log_(UpdateLogLevel::error, QStringLiteral("Could not show %1: %2").arg(path, result.error),
         kRevealLogTag);
    return false;
  }
  return *result.exitCode == 0;
}

}  // namespace zt::kit
