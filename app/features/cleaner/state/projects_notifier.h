#pragma once

#include <QFuture>
#include <QObject>
#include <functional>
#include <memory>

#include "core/bridge/bridge_service.h"
#include "features/cleaner/state/projects_state.h"
#include "shared/utils/loop_task.h"

namespace zt::app::cleaner {

// The Projects tab's state: the user's project folders and idle threshold (both stored),
// the core's scan of idle projects with progress and stop, the selection, and the removal
// of the selected projects' build output, after which the list shows what is left.
// Nothing is ever selected for the user.
class ProjectsNotifier : public QObject {
  Q_OBJECT

 public:
  struct Services {
    std::function<QFuture<QList<IdleProjectData>>(ProjectScanRequest)> scan;
    std::function<QFuture<CleanResultData>(CleanRequest)> cleanFiles;
    // A fresh scan token (throws when none can be had) and the stop of one.
    std::function<quint64()> newToken;
    std::function<void(quint64)> cancelToken;
    std::function<void(const QStringList&)> writeRoots;
    std::function<void(int)> writeIdleDays;
    std::function<bool()> deleteToTrash;
  };

  ProjectsNotifier(Services services, QStringList roots, int idleDays, QObject* parent = nullptr);
  ~ProjectsNotifier() override;

  const ProjectsState& state() const { return state_; }

  QFuture<void> scan();
  void stop();
  QFuture<void> setIdleDays(int days);
  QFuture<void> addRoot(const QString& folder);
  void removeRoot(const QString& folder);
  void toggle(const QString& path);
  void selectAll();
  void deselectAll();
  QFuture<void> cleanSelected();

 signals:
  void stateChanged();

 private:
  void publish(ProjectsState state);
  LoopTask<> scanFlow();
  LoopTask<> cleanFlow();

  Services services_;
  ProjectsState state_;
  std::optional<quint64> token_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A folder path as the user typed it, trimmed and normalised (no "." or ".." parts, no
// duplicate or trailing separators); empty when nothing is left.
QString normalisedFolder(const QString& typed);

}  // namespace zt::app::cleaner
