#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>

#include "features/tools/models/platform_kind.h"
#include "features/tools/models/scheduled_job.h"
#include "features/tools/state/scheduled_jobs_state.h"
#include "shared/utils/loop_task.h"
#include "shared/utils/program_runner.h"

namespace zt::app::tools {

// Where the jobs live: the folders of launch agents (macOS) and the private temporary
// folder for a new crontab; production takes the user's own.
struct JobsPlaces {
  QStringList launchAgentFolders;
  QString temporaryFolder;
};

// The scheduled jobs: the user's crontab everywhere, launch agents on macOS, the user's
// systemd timers on Linux; switches and deletes them. Changes run one at a time, and a
// crontab change acts only on the very line the user saw. A source that cannot be read
// (its program missing, no user bus) is kept as such, never as a source without jobs.
class ScheduledJobsNotifier : public QObject {
  Q_OBJECT
 public:
  ScheduledJobsNotifier(std::shared_ptr<ProgramRunner> runner, TarvoPlatform platform,
                        JobsPlaces places, QObject* parent = nullptr);

  const ScheduledJobsState& state() const { return state_; }

  QFuture<void> loadJobs();
  QFuture<void> toggleJob(int index);
  QFuture<std::optional<JobDeleteRefusal>> deleteJob(int index);
  void setFilterMode(JobFilterMode mode);
  void setSearchQuery(const QString& text);
  void clearError();

 signals:
  void stateChanged();

 private:
  static inline const QString kCrontab = QStringLiteral("crontab");

  LoopTask<void> load();
  // The jobs of one source, or why it could not be read.
  struct SourceJobs {
    QList<ScheduledJob> jobs;
    std::optional<UnreadableJobs> unreadable;
  };
  LoopTask<SourceJobs> crontabJobs();
  LoopTask<QList<ScheduledJob>> launchAgentJobs();
  LoopTask<std::optional<ScheduledJob>> launchAgent(QString file, int sequence);
  LoopTask<SourceJobs> systemdTimers();
  // A unit's text with its drop-ins, as `systemctl --user cat` prints it; empty when unknown.
  LoopTask<QString> unitText(QString unit);
  LoopTask<void> change(ScheduledJob job, bool remove);
  LoopTask<void> rewriteCrontab(ScheduledJob job, bool remove);
  LoopTask<void> toggleLaunchAgent(ScheduledJob job);
  LoopTask<void> toggleTimer(ScheduledJob job);
  LoopTask<void> runTaskScript(ScheduledJob job, QString action);
  LoopTask<std::optional<JobDeleteRefusal>> deleteTask(ScheduledJob job);
  // Runs the change after the ones before it have ended.
  QFuture<void> enqueue(ScheduledJob job, bool remove);
  LoopTask<void> afterPrevious(QFuture<void> previous, ScheduledJob job, bool remove);
  void publish(ScheduledJobsState state);
  void fail(JobsErrorKind kind, const std::exception_ptr& failure);

  std::shared_ptr<ProgramRunner> runner_;
  TarvoPlatform platform_;
  JobsPlaces places_;
  ScheduledJobsState state_;
  QFuture<void> changes_;
};

}  // namespace zt::app::tools
