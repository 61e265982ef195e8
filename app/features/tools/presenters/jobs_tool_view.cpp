#include "features/tools/presenters/jobs_tool_view.h"

#include "core/shell/services/tarvo_platform.h"
#include "l10n/app_localizations.h"
#include "shared/utils/install_command.h"

namespace zt::app::tools {
namespace {

QList<JobDetailLine> detailsOf(const ScheduledJob& job, const QString& description,
                               const AppLocalizations& l10n) {
  QList<JobDetailLine> lines;
  if (job.label) lines.append({l10n.toolJobs_detailLabel(), *job.label});
  lines.append(
      {l10n.toolJobs_detailCommand(), job.command.isEmpty() ? l10n.common_unknown() : job.command});
  if (!job.scheduleText.isEmpty()) lines.append({l10n.toolJobs_detailSchedule(), job.scheduleText});
  lines.append({l10n.toolJobs_detailHuman(), description});
  lines.append(
      {l10n.toolJobs_detailStatus(), job.enabled ? l10n.common_enabled() : l10n.common_disabled()});
  lines.append({l10n.toolJobs_detailSource(), jobSourceLabel(job.source, l10n)});
  if (job.lastExitStatus) {
    lines.append({l10n.toolJobs_detailLastRun(), l10n.toolJobs_exitCode(*job.lastExitStatus)});
  }
  if (job.runAtLoad) lines.append({QStringLiteral("RunAtLoad"), l10n.toolJobs_yes()});
  if (job.path) lines.append({l10n.toolJobs_detailPlistPath(), *job.path});
  return lines;
}

// One line per source that could not be read, saying why.
QString unreadableText(const ScheduledJobsState& state, TarvoPlatform platform,
                       const AppLocalizations& l10n) {
  QStringList lines;
  for (const UnreadableJobs& source : state.unreadable) {
    QString reason = source.missingProgram.isEmpty()
                         ? source.detail
                         : missingToolText(l10n, platform, source.missingProgram);
    if (reason.isEmpty()) reason = l10n.common_unknownError();
    lines << (source.source == JobSource::crontab ? l10n.toolJobs_crontabUnreadable(reason)
                                                  : l10n.toolJobs_timersUnreadable(reason));
  }
  return lines.join(QLatin1Char('\n'));
}

QString bodyOf(const ScheduledJobsState& state, const QList<int>& shown,
               const std::optional<QString>& error) {
  if (state.isLoading && state.jobs.isEmpty()) return QStringLiteral("loading");
  if (error && state.jobs.isEmpty()) return QStringLiteral("error");
  if (shown.isEmpty()) return QStringLiteral("empty");
  return QStringLiteral("list");
}

}  // namespace

JobsToolView jobsToolView(const ScheduledJobsState& state, TarvoPlatform platform,
                          const AppLocalizations& l10n, const QLocale& locale) {
  JobsToolView view;
  view.searchHint = l10n.toolJobs_search();
  // A source that could not be read has no count: it is not known.
  const auto chip = [&](JobFilterMode mode, const QString& label, std::optional<int> count) {
    view.chips.append({static_cast<int>(mode),
                       count ? label + QLatin1Char(' ') + QString::number(*count) : label,
                       state.filterMode == mode});
  };
  const auto countOf = [&](JobSource source) -> std::optional<int> {
    if (!state.readable(source)) return std::nullopt;
    return state.countOf(source);
  };
  chip(JobFilterMode::all, l10n.toolJobs_filterAll(), int(state.jobs.size()));
  chip(JobFilterMode::crontab, QStringLiteral("Crontab"), countOf(JobSource::crontab));
  if (platform == TarvoPlatform::linux) {
    chip(JobFilterMode::systemdTimer, l10n.toolJobs_sourceSystemdTimer(),
         countOf(JobSource::systemdTimer));
  } else {
    chip(JobFilterMode::launchd, QStringLiteral("LaunchAgents"), countOf(JobSource::launchd));
  }
  const QList<int> shown = state.filteredIndexes(l10n, locale);
  view.shownCount = QString::number(shown.size());
  view.refreshTip = l10n.common_refresh();
  view.loading = state.isLoading;
  view.unreadable = unreadableText(state, platform, l10n);
  const std::optional<QString> error = state.errorText(l10n);
  view.body = bodyOf(state, shown, error);
  view.scanning = l10n.toolJobs_scanning();
  view.errorText = error.value_or(QString());
  view.retryLabel = l10n.common_retry();
  const bool narrowed = !state.searchQuery.isEmpty() || state.filterMode != JobFilterMode::all;
  view.emptyText = narrowed ? l10n.toolJobs_noMatch() : l10n.toolJobs_none();
  if (!narrowed && !state.unreadable.isEmpty()) view.emptyText = l10n.toolJobs_noneReadable();
  for (int index : shown) {
    const ScheduledJob& job = state.jobs.at(index);
    const QString description = job.schedule.describe(l10n, locale);
    view.rows.append({index, job.name, description, jobSourceLabel(job.source, l10n),
                      job.source == JobSource::crontab, job.enabled,
                      detailsOf(job, description, l10n), !job.command.isEmpty(),
                      job.path.has_value() && job.source == JobSource::launchd});
  }
  view.deleteTip = l10n.toolJobs_deleteTooltip();
  view.copyLabel = l10n.toolJobs_copyCommand();
  view.revealLabel = l10n.files_revealInFileManager(platformName(platform));
  view.cannotDeleteTitle = l10n.toolJobs_cannotDelete();
  view.okLabel = l10n.common_ok();
  return view;
}

}  // namespace zt::app::tools
