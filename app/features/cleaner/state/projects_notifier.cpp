#include "features/cleaner/state/projects_notifier.h"

#include <QDir>
#include <QPromise>
#include <algorithm>
#include <limits>

#include "core/log/error_text.h"
#include "core/log/log.h"

namespace zt::app::cleaner {
namespace {

const QString kProjectsTag = QStringLiteral("Projects");

QFuture<void> done() {
  QPromise<void> promise;
  promise.start();
  promise.finish();
  return promise.future();
}

}  // namespace

QString normalisedFolder(const QString& typed) {
  const QString trimmed = typed.trimmed();
  if (trimmed.isEmpty()) return {};
  return QDir::cleanPath(trimmed);
}

ProjectsNotifier::ProjectsNotifier(Services services, QStringList roots, int idleDays,
                                   QObject* parent)
    : QObject(parent), services_(std::move(services)) {
  state_.roots = std::move(roots);
  state_.idleDays = idleDays;
}

ProjectsNotifier::~ProjectsNotifier() { *alive_ = false; }

void ProjectsNotifier::publish(ProjectsState state) {
  state_ = std::move(state);
  emit stateChanged();
}

QFuture<void> ProjectsNotifier::scan() {
  if (state_.busy() || state_.roots.isEmpty()) return done();
  return scanFlow().future();
}

LoopTask<> ProjectsNotifier::scanFlow() {
  const std::shared_ptr<bool> alive = alive_;
  token_.reset();
  try {
    if (services_.newToken) token_ = services_.newToken();
  } catch (...) {
    // Without a token the scan runs to its end; a stop then only drops its result.
  }
  ProjectsState scanning = state_;
  scanning.isScanning = true;
  scanning.stopping = false;
  scanning.entriesRead = 0;
  scanning.currentPath.clear();
  scanning.scanFailed = false;
  scanning.cleanedCount = 0;
  scanning.cleanedBytes = 0;
  scanning.failedCount = 0;
  publish(scanning);

  ProjectScanRequest request;
  request.roots = state_.roots;
  request.idleDays = static_cast<quint32>(std::max(0, state_.idleDays));
  request.cancelToken = token_;
  request.onProgress = [this, alive](const ProjectScanProgressData& progress) {
    if (!*alive) return;
    ProjectsState next = state_;
    next.entriesRead = static_cast<qint64>(
        std::min<quint64>(progress.entriesRead(), std::numeric_limits<qint64>::max()));
    next.currentPath = progress.currentPath();
    publish(next);
  };
  try {
    QFuture<QList<IdleProjectData>> pending = services_.scan(std::move(request));
    const QList<IdleProjectData> found = co_await awaitFuture(pending);
    if (!*alive) co_return;
    token_.reset();
    ProjectsState next = state_;
    next.isScanning = false;
    if (next.stopping) {
      next.stopping = false;  // what was shown before the scan stays
    } else {
      QList<IdleProject> projects;
      for (const IdleProjectData& data : found) projects << IdleProject::fromData(data);
      next.projects = projects;
      next.selected.clear();
    }
    publish(next);
  } catch (...) {
    Log::warning(QStringLiteral("Project scan failed: ") + exceptionText(std::current_exception()),
                 kProjectsTag);
    if (!*alive) co_return;
    token_.reset();
    ProjectsState failed = state_;
    failed.isScanning = false;
    failed.stopping = false;
    failed.scanFailed = true;
    publish(failed);
  }
}

void ProjectsNotifier::stop() {
  if (!state_.isScanning || state_.stopping) return;
  ProjectsState next = state_;
  next.stopping = true;
  publish(next);
  if (!token_ || !services_.cancelToken) return;
  try {
    services_.cancelToken(*token_);
  } catch (...) {
    // The scan then ends by itself; its result is dropped.
  }
}

QFuture<void> ProjectsNotifier::setIdleDays(int days) {
  if (days == state_.idleDays || state_.busy()) return done();
  ProjectsState next = state_;
  next.idleDays = days;
  next.projects.reset();
  next.selected.clear();
  publish(next);
  if (services_.writeIdleDays) services_.writeIdleDays(days);
  return scan();
}

QFuture<void> ProjectsNotifier::addRoot(const QString& folder) {
  const QString path = normalisedFolder(folder);
  if (path.isEmpty() || state_.roots.contains(path) || state_.busy()) return done();
  ProjectsState next = state_;
  next.roots << path;
  next.projects.reset();
  next.selected.clear();
  publish(next);
  if (services_.writeRoots) services_.writeRoots(state_.roots);
  return scan();
}

void ProjectsNotifier::removeRoot(const QString& folder) {
  if (state_.busy()) return;
  ProjectsState next = state_;
  next.roots.removeOne(folder);
  if (next.roots.isEmpty()) {
    next.projects.reset();
  } else if (next.projects) {
    QList<IdleProject> kept;
    for (const IdleProject& project : *next.projects) {
      const bool underRemoved = pathLiesUnder(project.path, folder);
      const bool stillCovered =
          std::any_of(next.roots.begin(), next.roots.end(),
                      [&](const QString& root) { return pathLiesUnder(project.path, root); });
      if (!underRemoved || stillCovered) kept << project;
    }
    next.projects = kept;
  }
  QSet<QString> selected;
  for (const IdleProject& project : next.projects.value_or(QList<IdleProject>())) {
    if (next.selected.contains(project.path)) selected.insert(project.path);
  }
  next.selected = selected;
  publish(next);
  if (services_.writeRoots) services_.writeRoots(state_.roots);
}

void ProjectsNotifier::toggle(const QString& path) {
  ProjectsState next = state_;
  if (!next.selected.remove(path)) next.selected.insert(path);
  publish(next);
}

void ProjectsNotifier::selectAll() {
  ProjectsState next = state_;
  next.selected.clear();
  for (const IdleProject& project : state_.projects.value_or(QList<IdleProject>())) {
    next.selected.insert(project.path);
  }
  publish(next);
}

void ProjectsNotifier::deselectAll() {
  ProjectsState next = state_;
  next.selected.clear();
  publish(next);
}

QFuture<void> ProjectsNotifier::cleanSelected() {
  if (state_.busy() || !state_.projects || state_.selected.isEmpty()) return done();
  return cleanFlow().future();
}

LoopTask<> ProjectsNotifier::cleanFlow() {
  const std::shared_ptr<bool> alive = alive_;
  QList<IdleProject> chosen;
  QStringList paths;
  for (const IdleProject& project : *state_.projects) {
    if (!state_.selected.contains(project.path)) continue;
    chosen << project;
    for (const ProjectOutput& output : project.outputs) paths << output.path;
  }
  ProjectsState cleaning = state_;
  cleaning.isCleaning = true;
  cleaning.cleanedCount = 0;
  cleaning.cleanedBytes = 0;
  cleaning.failedCount = 0;
  publish(cleaning);

  QSet<QString> removed;
  qint64 freed = 0;
  try {
    CleanRequest request;
    request.paths = paths;
    request.toTrash = services_.deleteToTrash ? services_.deleteToTrash() : true;
    request.source = kProjectsTag;
    request.action = QStringLiteral("Project build output");
    QFuture<CleanResultData> pending = services_.cleanFiles(std::move(request));
    const CleanResultData result = co_await awaitFuture(pending);
    for (const QString& path : result.removedPaths()) removed.insert(path);
    freed = static_cast<qint64>(
        std::min<quint64>(result.freedBytes(), std::numeric_limits<qint64>::max()));
  } catch (...) {
    Log::warning(QStringLiteral("Project clean failed: ") + exceptionText(std::current_exception()),
                 kProjectsTag);
  }
  if (!*alive) co_return;
  int failed = 0;
  for (const QString& path : paths) failed += removed.contains(path) ? 0 : 1;
  int cleaned = 0;
  for (const IdleProject& project : chosen) {
    cleaned += std::all_of(project.outputs.begin(), project.outputs.end(),
                           [&](const ProjectOutput& o) { return removed.contains(o.path); })
                   ? 1
                   : 0;
  }
  ProjectsState next = state_;
  next.isCleaning = false;
  next.projects = withoutRemovedOutputs(*state_.projects, removed);
  next.selected.clear();
  next.cleanedCount = cleaned;
  next.cleanedBytes = freed;
  next.failedCount = failed;
  publish(next);
}

}  // namespace zt::app::cleaner
