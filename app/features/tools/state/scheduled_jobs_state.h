#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <optional>
#include <stdexcept>

#include "features/tools/models/scheduled_job.h"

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

}  // namespace zt::app::tools
