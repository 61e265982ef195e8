#include "features/apps/services/installed_files.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <stdexcept>

#include "features/apps/models/linux_plan.h"
#include "shared/utils/off_loop.h"

namespace zt::app::apps {

namespace {

void sortLikeAFolder(QList<FileEntry>& entries) {
  std::sort(entries.begin(), entries.end(), [](const FileEntry& a, const FileEntry& b) {
    if (a.isDirectory != b.isDirectory) return a.isDirectory;
    return a.name.toLower() < b.name.toLower();
  });
}

// The tool that lists a package's files, by the plan's kind.
std::optional<QStringList> listingCommand(const LinuxPlan& plan) {
  if (plan.kind == u"deb") return QStringList{QStringLiteral("dpkg-query"), QStringLiteral("-L")};
  if (plan.kind == u"dnf" || plan.kind == u"zypper") {
    return QStringList{QStringLiteral("rpm"), QStringLiteral("-ql")};
  }
  if (plan.kind == u"pacman") return QStringList{QStringLiteral("pacman"), QStringLiteral("-Qlq")};
  return std::nullopt;
}

}  // namespace

QList<FileEntry> listFolder(const QString& folder) {
  const QDir dir(folder);
  if (!dir.exists() || !dir.isReadable()) {
    throw std::runtime_error("cannot list " + folder.toStdString());
  }
  const QFileInfoList items = dir.entryInfoList(
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
  QList<FileEntry> entries;
  for (const QFileInfo& item : items) {
    const QFileInfo target(item.canonicalFilePath());
    if (item.isSymLink() && !target.exists()) continue;
    FileEntry entry;
    entry.path = item.filePath();
    entry.name = entry.path.section(QRegularExpression(QStringLiteral("[/\\\\]")), -1);
    entry.isDirectory = item.isDir() && !item.isSymLink();
    entry.size = item.isSymLink() ? target.size() : item.size();
    entries.append(entry);
  }
  sortLikeAFolder(entries);
  return entries;
}

QList<FileEntry> listFiles(const QStringList& paths) {
  QList<FileEntry> entries;
  for (const QString& path : paths) {
    const QFileInfo item(path);
    if (!item.exists() || (item.isDir() && !item.isSymLink())) continue;
    entries.append({path, path, false, item.size()});
  }
  sortLikeAFolder(entries);
  return entries;
}

QStringList packagePaths(const QString& output) {
  QStringList paths;
  for (const QString& raw : output.split(u'\n')) {
    const QString line = raw.trimmed();
    if (line.startsWith(u'/') && line != u"/.") paths.append(line);
  }
  return paths;
}

InstalledFilesService::InstalledFilesService(AppsCore& core, std::shared_ptr<ProgramRunner> runner,
                                             QString snapRoot)
    : core_(core), runner_(std::move(runner)), snapRoot_(std::move(snapRoot)) {}

QFuture<std::optional<InstalledFiles>> InstalledFilesService::locate(const QString& appPath) {
  return find(appPath).future();
}

LoopTask<std::optional<InstalledFiles>> InstalledFilesService::find(QString appPath) {
  QFuture<std::optional<QString>> asked = core_.linuxUninstallPlan(appPath);
  const std::optional<QString> answer = co_await awaitFuture(asked);
  const std::optional<LinuxPlan> plan = parseLinuxPlan(answer.value_or(QString()));
  if (!plan) co_return std::nullopt;
  if (plan->kind == u"appimage") {
    QStringList paths{plan->target};
    if (appPath != plan->target) paths.append(appPath);
    co_return InstalledFiles{{}, listFiles(paths)};
  }
  if (plan->kind == u"snap") {
    co_return InstalledFiles{snapRoot_ + u'/' + plan->target + QStringLiteral("/current"), {}};
  }
  if (plan->kind == u"flatpak") {
    QFuture<std::optional<QString>> location = runner_->run(
        QStringLiteral("flatpak"), {QStringLiteral("info"), QStringLiteral("--show-location"),
                                    QStringLiteral("--"), plan->target});
    const std::optional<QString> folder = co_await awaitFuture(location);
    if (!folder || folder->trimmed().isEmpty()) co_return std::nullopt;
    co_return InstalledFiles{folder->trimmed(), {}};
  }
  const std::optional<QStringList> command = listingCommand(*plan);
  if (!command) co_return std::nullopt;
  QFuture<std::optional<QString>> listing = runner_->run(
      command->first(), command->mid(1) + QStringList{QStringLiteral("--"), plan->target});
  const std::optional<QString> output = co_await awaitFuture(listing);
  if (!output) co_return std::nullopt;
  const QStringList paths = packagePaths(*output);
  QFuture<QList<FileEntry>> listed = runOffLoop([paths] { return listFiles(paths); });
  QList<FileEntry> files = co_await awaitFuture(listed);
  co_return InstalledFiles{{}, std::move(files)};
}

}  // namespace zt::app::apps
