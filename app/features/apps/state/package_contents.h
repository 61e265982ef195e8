#pragma once

#include <QFuture>
#include <QList>
#include <QObject>
#include <QStringList>
#include <optional>

#include "features/apps/services/apps_core.h"
#include "features/apps/services/installed_files.h"
#include "shared/utils/loop_task.h"

namespace zt::app::apps {

struct PackageContentsState {
  QString name;
  QString bundleId;
  QString bundlePath;
  qint64 size = 0;
  QString currentPath;
  QStringList pathSegments;  // the application's name, then one per folder entered
  std::optional<QList<FileEntry>> entries;
  // The entries are the files a Linux application installed, not a folder's items.
  bool fileList = false;
  bool loading = true;
  std::optional<QString> error;
  std::optional<QList<LeftoverFileData>> leftovers;
  bool leftoversLoading = true;
};

// A path as a folder: "." and ".." resolved, ending in "/".
QString asFolder(const QString& path);

// The bundle contents dialog: browsing inside the bundle (never above it) and the
// application's data outside it. On Linux, with `files`, the first tab holds what the
// application installed: its files, or the folder it was deployed to. Only reads.
class PackageContents : public QObject {
  Q_OBJECT
 public:
  explicit PackageContents(AppsCore& core, InstalledFilesService* files = nullptr,
                           QObject* parent = nullptr);

  const PackageContentsState& state() const { return state_; }

  void open(const InstalledAppData& app);
  void close();
  void navigateTo(const QString& path, const QString& name);
  void navigateToSegment(int index);
  void navigateUp();

 signals:
  void stateChanged();

 private:
  LoopTask<void> loadDirectory();
  LoopTask<void> locateFiles();
  LoopTask<void> loadLeftovers();
  bool insideBundle(const QString& target) const;
  void publish(PackageContentsState state);

  AppsCore& core_;
  InstalledFilesService* files_;
  PackageContentsState state_;
  quint64 session_ = 0;  // which opening a late answer belongs to
};

}  // namespace zt::app::apps
