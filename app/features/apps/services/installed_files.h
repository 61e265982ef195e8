#pragma once

#include <QFuture>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "features/apps/services/apps_core.h"
#include "shared/utils/loop_task.h"
#include "shared/utils/program_runner.h"

namespace zt::app::apps {

// One item of the folder browsed in the contents dialog, or one file an application
// installed.
struct FileEntry {
  QString name;
  QString path;
  bool isDirectory = false;  // a symbolic link never is
  qint64 size = 0;           // of what a link points at
  bool operator==(const FileEntry&) const = default;
};

// The folder's items, folders first, each part by lower-cased name; items whose status
// cannot be read are left out. Throws when the folder cannot be listed.
QList<FileEntry> listFolder(const QString& folder);

// The files (and links) at these paths, each named by its whole path, with the size of
// what it holds; folders and paths that are no longer there are left out, the rest sorted
// like a folder's files.
QList<FileEntry> listFiles(const QStringList& paths);

// The paths in a package tool's list of a package's files: dpkg's and rpm's, and pacman's
// quiet form, one path a line; dpkg's "/." and its notes on diversions are left out.
QStringList packagePaths(const QString& output);

// What a Linux application installed: the folder it was deployed to (a Flatpak's, a
// snap's), which is browsed, or else its files (a package's, an AppImage and its launcher).
struct InstalledFiles {
  QString folder;
  QList<FileEntry> files;
};

// Finds what a Linux application installed from its removal plan: the package tool's list
// of the package's files, the Flatpak's deployed folder, the snap's current revision or the
// AppImage itself. Only reads.
class InstalledFilesService {
 public:
  InstalledFilesService(AppsCore& core, std::shared_ptr<ProgramRunner> runner,
                        QString snapRoot = QStringLiteral("/snap"));

  // None when nothing tells what installed the application, or its tool cannot list it.
  QFuture<std::optional<InstalledFiles>> locate(const QString& appPath);

 private:
  LoopTask<std::optional<InstalledFiles>> find(QString appPath);

  AppsCore& core_;
  std::shared_ptr<ProgramRunner> runner_;
  QString snapRoot_;
};

}  // namespace zt::app::apps
