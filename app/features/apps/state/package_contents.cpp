#include "features/apps/state/package_contents.h"

#include <QDir>
#include <QPointer>

#include "core/log/error_text.h"
#include "features/apps/models/app_labels.h"
#include "shared/utils/off_loop.h"

namespace zt::app::apps {

QString asFolder(const QString& path) {
  QString clean = QDir::cleanPath(path);
  if (!clean.endsWith(u'/')) clean += u'/';
  return clean;
}

PackageContents::PackageContents(AppsCore& core, InstalledFilesService* files, QObject* parent)
    : QObject(parent), core_(core), files_(files) {}

void PackageContents::open(const InstalledAppData& app) {
  ++session_;
  PackageContentsState fresh;
  fresh.name = app.name();
  fresh.bundleId = app.bundleId();
  fresh.bundlePath = app.path();
  fresh.size = cappedSize(app.size());
  fresh.currentPath = app.path();
  fresh.pathSegments = {app.name()};
  publish(std::move(fresh));
  if (files_) {
    locateFiles();
  } else {
    loadDirectory();
  }
  loadLeftovers();
}

void PackageContents::close() { ++session_; }

// Inside the bundle or the bundle itself; a neighbour whose name merely begins with the
// bundle's ("Tool.app-old") is outside.
bool PackageContents::insideBundle(const QString& target) const {
  return asFolder(target).startsWith(asFolder(state_.bundlePath));
}

void PackageContents::navigateTo(const QString& path, const QString& name) {
  const QString target = asFolder(path);
  if (!insideBundle(target)) return;
  PackageContentsState next = state_;
  next.currentPath = target;
  next.pathSegments.append(name);
  publish(std::move(next));
  loadDirectory();
}

void PackageContents::navigateToSegment(int index) {
  if (index < 0 || index >= state_.pathSegments.size() - 1) return;
  const QString target =
      asFolder(state_.bundlePath + u'/' + state_.pathSegments.mid(1, index).join(u'/'));
  if (!insideBundle(target)) return;
  PackageContentsState next = state_;
  next.currentPath = target;
  next.pathSegments = state_.pathSegments.mid(0, index + 1);
  publish(std::move(next));
  loadDirectory();
}

void PackageContents::navigateUp() {
  if (state_.pathSegments.size() <= 1) return;
  QString current = state_.currentPath;
  while (current.endsWith(u'/') && current.size() > 1) current.chop(1);
  const QString target = current.left(current.lastIndexOf(u'/'));
  if (!insideBundle(target)) return;
  PackageContentsState next = state_;
  next.currentPath = target;
  next.pathSegments.removeLast();
  publish(std::move(next));
  loadDirectory();
}

// A listing is applied only while its folder is still the one shown, so a slow listing of
// a folder already left never replaces the newer one.
LoopTask<void> PackageContents::loadDirectory() {
  QPointer<PackageContents> self(this);
  const quint64 session = session_;
  const QString folder = state_.currentPath;
  PackageContentsState loading = state_;
  loading.loading = true;
  loading.error.reset();
  publish(std::move(loading));
  std::exception_ptr failure;
  QList<FileEntry> entries;
  try {
    QFuture<QList<FileEntry>> listing = runOffLoop([folder] { return listFolder(folder); });
    entries = co_await awaitFuture(listing);
  } catch (...) {
    failure = std::current_exception();
  }
  if (!self || session != session_ || folder != state_.currentPath) co_return;
  PackageContentsState done = state_;
  done.loading = false;
  if (failure) {
    done.error = exceptionText(failure);
  } else {
    done.entries = std::move(entries);
  }
  publish(std::move(done));
}

// A deployed folder is browsed as a bundle is; a list of files is shown as it is.
LoopTask<void> PackageContents::locateFiles() {
  QPointer<PackageContents> self(this);
  const quint64 session = session_;
  std::optional<InstalledFiles> installed;
  try {
    QFuture<std::optional<InstalledFiles>> located = files_->locate(state_.bundlePath);
    installed = co_await awaitFuture(located);
  } catch (...) {
    installed.reset();
  }
  if (!self || session != session_) co_return;
  PackageContentsState next = state_;
  if (installed && !installed->folder.isEmpty()) {
    next.bundlePath = installed->folder;
    next.currentPath = installed->folder;
    publish(std::move(next));
    loadDirectory();
    co_return;
  }
  next.fileList = true;
  next.loading = false;
  if (installed) {
    next.entries = std::move(installed->files);
  } else {
    next.error = QStringLiteral("what the application installed cannot be told");
  }
  publish(std::move(next));
}

LoopTask<void> PackageContents::loadLeftovers() {
  QPointer<PackageContents> self(this);
  const quint64 session = session_;
  QList<LeftoverFileData> found;
  try {
    QFuture<QList<LeftoverFileData>> search = core_.findAppLeftovers(state_.bundleId, state_.name);
    found = co_await awaitFuture(search);
  } catch (...) {
    found.clear();
  }
  if (!self || session != session_) co_return;
  PackageContentsState done = state_;
  done.leftovers = std::move(found);
  done.leftoversLoading = false;
  publish(std::move(done));
}

void PackageContents::publish(PackageContentsState state) {
  state_ = std::move(state);
  emit stateChanged();
}

}  // namespace zt::app::apps
