#pragma once

#include <QFuture>
#include <QList>
#include <QObject>
#include <QStringList>
#include <optional>

#include "features/apps/services/apps_core.h"
#include "shared/utils/loop_task.h"

namespace zt::app::apps {

// One item of the folder being browsed.
struct FileEntry {
  QString name;
  QString path;
  bool isDirectory = false;  // a symbolic link never is
  qint64 size = 0;           // of what a link points at
  bool operator==(const FileEntry&) const = default;
};

struct PackageContentsState {
  QString name;
  QString bundleId;
  QString bundlePath;
  qint64 size = 0;
  QString currentPath;
  QStringList pathSegments;  // the application's name, then one per folder entered
  std::optional<QList<FileEntry>> entries;
  bool loading = true;
  std::optional<QString> error;
  std::optional<QList<LeftoverFileData>> leftovers;
  bool leftoversLoading = true;
};

// The folder's items, folders first, each part by lower-cased name; items whose status
// cannot be read are left out. Throws when the folder cannot be listed.
QList<FileEntry> listFolder(const QString& folder);
// A path as a folder: "." and ".." resolved, ending in "/".
QString asFolder(const QString& path);

// The bundle contents dialog: browsing inside the bundle (never above it) and the
// application's data outside it. Only reads.
class PackageContents : public QObject {
  Q_OBJECT
 public:
  explicit PackageContents(AppsCore& core, QObject* parent = nullptr);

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
  LoopTask<void> loadLeftovers();
  bool insideBundle(const QString& target) const;
  void publish(PackageContentsState state);

  AppsCore& core_;
  PackageContentsState state_;
  quint64 session_ = 0;  // which opening a late answer belongs to
};

}  // namespace zt::app::apps
