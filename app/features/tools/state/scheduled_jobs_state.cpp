#include "features/tools/state/scheduled_jobs_state.h"

#include <algorithm>

#include "l10n/app_localizations.h"

namespace zt::app::tools {
namespace {

bool sourceKept(JobFilterMode mode, JobSource source) {
  switch (mode) {
    case JobFilterMode::all:
      return true;
    case JobFilterMode::crontab:
      return source == JobSource::crontab;
    case JobFilterMode::launchd:
      return source == JobSource::launchd;
    case JobFilterMode::taskScheduler:
      return source == JobSource::taskScheduler;
    case JobFilterMode::systemdTimer:
      return source == JobSource::systemdTimer;
  }
  return true;
}

QString reasonText(JobsErrorReason reason, const AppLocalizations& l10n) {
  switch (reason) {
    case JobsErrorReason::crontabUnreadable:
      return l10n.toolJobs_errorCrontabUnreadable();
    case JobsErrorReason::authorizationCanceled:
      return l10n.toolJobs_errorAuthCanceled();
    case JobsErrorReason::needsAdminToEnable:
      return l10n.toolJobs_errorNeedsAdminEnable();
    case JobsErrorReason::needsAdminToDisable:
      return l10n.toolJobs_errorNeedsAdminDisable();
    case JobsErrorReason::crontabChanged:
      break;
  }
  return l10n.toolJobs_errorCrontabChanged();
}

}  // namespace

QString JobDeleteRefusal::message(const AppLocalizations& l10n) const {
  if (manual && source == JobSource::systemdTimer) return l10n.toolJobs_deleteTimerManual(detail);
  if (manual) return l10n.toolJobs_deleteLaunchdManual(detail);
  return l10n.toolJobs_deleteTaskFailed(detail.isEmpty() ? l10n.common_unknownError() : detail);
}

bool ScheduledJobsState::readable(JobSource source) const {
  return std::none_of(unreadable.begin(), unreadable.end(),
                      [source](const UnreadableJobs& s) { return s.source == source; });
}

int ScheduledJobsState::countOf(JobSource source) const {
  return int(std::count_if(jobs.begin(), jobs.end(),
                           [source](const ScheduledJob& job) { return job.source == source; }));
}

QList<int> ScheduledJobsState::filteredIndexes(const AppLocalizations& l10n,
                                               const QLocale& locale) const {
  QList<int> shown;
  const QString query = searchQuery.toLower();
  for (int i = 0; i < jobs.size(); ++i) {
    const ScheduledJob& job = jobs.at(i);
    if (!sourceKept(filterMode, job.source)) continue;
    if (!query.isEmpty() && !job.name.toLower().contains(query) &&
        !job.command.toLower().contains(query) &&
        !job.schedule.describe(l10n, locale).toLower().contains(query) &&
        !job.label.value_or(QString()).toLower().contains(query)) {
      continue;
    }
    shown << i;
  }
  return shown;
}

std::optional<QString> ScheduledJobsState::errorText(const AppLocalizations& l10n) const {
  if (!error) return std::nullopt;
  QString detail = error->isEmpty() ? l10n.common_unknownError() : *error;
  if (errorReason) detail = reasonText(*errorReason, l10n);
  if (!errorKind) return detail;
  switch (*errorKind) {
    case JobsErrorKind::load:
      return l10n.toolJobs_errorLoad(detail);
    case JobsErrorKind::toggle:
      return l10n.toolJobs_errorToggle(detail);
    case JobsErrorKind::remove:
      return l10n.toolJobs_errorDelete(detail);
  }
  return detail;
}

}  // namespace zt::app::tools
