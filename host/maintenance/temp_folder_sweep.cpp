#include "maintenance/temp_folder_sweep.h"

#include <sys/stat.h>

#include <QRegularExpression>
#include <filesystem>
#include <optional>

#include "channels/result_map.h"

namespace zt::host {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::system_clock;

std::optional<struct stat> linkStatus(const fs::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return std::nullopt;
  return status;
}

Clock::time_point modified(const struct stat& status) {
  return Clock::time_point(std::chrono::seconds(status.st_mtim.tv_sec));
}

bool isSpecial(const struct stat& status) {
  return S_ISSOCK(status.st_mode) || S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode) ||
         S_ISBLK(status.st_mode);
}

// Folders and lock files that a running session, its display or its services keep here.
bool isRuntimeEntry(const QString& name) {
  static const QRegularExpression kRuntime(
      QStringLiteral("^(\\.[A-Za-z0-9]+-unix|\\.X[0-9]+-lock|systemd-private-.*|ssh-.*|tmux-[0-9]+|"
                     "pulse-.*|dbus-.*|runtime-.*|xdg-runtime.*)$"));
  return kRuntime.match(name).hasMatch();
}

// Whether a folder may go: nothing below it changed after the cutoff and it holds no
// socket or pipe. Links below are looked at as links.
bool folderIsStale(const fs::path& folder, Clock::time_point cutoff) {
  std::error_code error;
  fs::recursive_directory_iterator walk(folder, fs::directory_options::skip_permission_denied,
                                        error);
  if (error) return false;
  for (const fs::recursive_directory_iterator end{}; walk != end; walk.increment(error)) {
    if (error) return false;
    const auto status = linkStatus(walk->path());
    if (!status) continue;
    if (isSpecial(*status) || modified(*status) >= cutoff) return false;
  }
  return !error;
}

}  // namespace

TempSweep sweepTempFolder(const QString& folder, uid_t owner, Clock::time_point cutoff) {
  TempSweep sweep;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder.toStdString(), error)) {
    const auto status = linkStatus(entry.path());
    if (!status || status->st_uid != owner) continue;
    const QString name = QString::fromStdString(entry.path().filename().string());
    const bool folderEntry = S_ISDIR(status->st_mode);
    const bool stale =
        modified(*status) < cutoff && (!folderEntry || folderIsStale(entry.path(), cutoff));
    if (isSpecial(*status) || isRuntimeEntry(name) || !stale) {
      ++sweep.skipped;
      continue;
    }
    std::error_code removeError;
    // remove_all unlinks a link itself and never descends through one.
    fs::remove_all(entry.path(), removeError);
    if (removeError) {
      ++sweep.notRemoved;
    } else {
      ++sweep.removed;
    }
  }
  return sweep;
}

QVariantMap clearTempFiles(const QString& folder, uid_t owner, Clock::time_point now) {
  std::error_code error;
  if (folder.isEmpty() || !fs::is_directory(folder.toStdString(), error)) {
    const QString detail = QStringLiteral("No temporary folder at ") + folder;
    return resultMap(false, QStringLiteral("failed"), detail, detail);
  }
  const TempSweep sweep = sweepTempFolder(folder, owner, now - std::chrono::hours(24));
  QVariantMap result =
      withNumber(resultMap(true, QStringLiteral("tempItemsCleared"),
                           QStringLiteral("Cleared %1 temp items").arg(sweep.removed)),
                 sweep.removed);
  result.insert(QStringLiteral("skipped"), sweep.skipped);
  result.insert(QStringLiteral("notRemoved"), sweep.notRemoved);
  return result;
}

}  // namespace zt::host
