#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>

#include "features/tools/models/platform_kind.h"
#include "features/tools/models/scheduled_job.h"
#include "shared/utils/loop_task.h"
#include "shared/utils/program_runner.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::tools {

enum class JobFilterMode { all, crontab, launchd, taskScheduler, systemdTimer };
enum class JobsErrorKind { load, toggle, remove };
enum class JobsErrorReason {
  crontabUnreadable,
  authorizationCanceled,
  needsAdminToEnable,
  needsAdminToDisable,
  // The listed crontab line is no longer where it was: nothing was written.
  crontabChanged,
};

// A failed change of a job.
struct ScheduledJobsException : std::runtime_error {
  ScheduledJobsException(std::optional<JobsErrorReason> reason, QString message)
      : std::runtime_error(message.toStdString()), reason(reason), message(std::move(message)) {}
  std::optional<JobsErrorReason> reason;
  QString message;
};

// The answer of a delete that changed nothing: by hand (`detail` the file or unit) or
// refused (`detail` the error).
struct JobDeleteRefusal {
  bool manual = false;
  QString detail;
  JobSource source = JobSource::launchd;
  QString message(const AppLocalizations& l10n) const;
};

// A source whose jobs could not be read at the last load: its program is not installed
// (`missingProgram`), or it failed saying `detail`.
struct UnreadableJobs {
  JobSource source = JobSource::crontab;
  QString missingProgram;
  QString detail;
  bool operator==(const UnreadableJobs&) const = default;
};

struct ScheduledJobsState {
  bool isLoading = false;
  QList<ScheduledJob> jobs;
  QList<UnreadableJobs> unreadable;
  std::optional<QString> error;
  std::optional<JobsErrorKind> errorKind;
  std::optional<JobsErrorReason> errorReason;
  QString searchQuery;
  JobFilterMode filterMode = JobFilterMode::all;

  int countOf(JobSource source) const;
  bool readable(JobSource source) const;
  // Positions in `jobs` of the shown jobs.
  QList<int> filteredIndexes(const AppLocalizations& l10n, const QLocale& locale) const;
  std::optional<QString> errorText(const AppLocalizations& l10n) const;
};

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
