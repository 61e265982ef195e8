// Switching and deleting scheduled jobs, one change at a time.
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

#include "core/log/error_text.h"
#include "features/tools/models/startup_script.h"
#include "features/tools/services/windows_tasks.h"
#include "features/tools/state/scheduled_jobs_notifier.h"

namespace zt::app::tools {
namespace {

ScheduledJobsException processFailure(const ProgramOutcome& outcome) {
  const QString error = outcome.errorOutput.trimmed();
  return ScheduledJobsException(std::nullopt, error);
}

}  // namespace

QFuture<void> ScheduledJobsNotifier::toggleJob(int index) {
  if (index < 0 || index >= state_.jobs.size()) return QtFuture::makeReadyFuture();
  return enqueue(state_.jobs.at(index), false);
}

QFuture<std::optional<JobDeleteRefusal>> ScheduledJobsNotifier::deleteJob(int index) {
  using Answer = std::optional<JobDeleteRefusal>;
  if (index < 0 || index >= state_.jobs.size()) return QtFuture::makeReadyFuture(Answer{});
  const ScheduledJob job = state_.jobs.at(index);
  switch (job.source) {
    case JobSource::launchd:
    case JobSource::systemdTimer:
      return QtFuture::makeReadyFuture(Answer(
          JobDeleteRefusal{true, job.path.value_or(job.label.value_or(job.name)), job.source}));
    case JobSource::taskScheduler:
      return deleteTask(job).future();
    case JobSource::crontab:
      break;
  }
  return enqueue(job, true).then([] { return Answer{}; });
}

QFuture<void> ScheduledJobsNotifier::enqueue(ScheduledJob job, bool remove) {
  changes_ = afterPrevious(changes_, std::move(job), remove).future();
  return changes_;
}

LoopTask<void> ScheduledJobsNotifier::afterPrevious(QFuture<void> previous, ScheduledJob job,
                                                    bool remove) {
  try {
    co_await awaitFuture(previous);
  } catch (...) {
  }
  QPointer<ScheduledJobsNotifier> alive(this);
  if (!alive) co_return;
  QFuture<void> changing = change(std::move(job), remove).future();
  co_await awaitFuture(changing);
}

LoopTask<void> ScheduledJobsNotifier::change(ScheduledJob job, bool remove) {
  QPointer<ScheduledJobsNotifier> alive(this);
  const JobsErrorKind kind = remove ? JobsErrorKind::remove : JobsErrorKind::toggle;
  bool reload = true;
  try {
    QFuture<void> changing;
    switch (job.source) {
      case JobSource::crontab:
        changing = rewriteCrontab(job, remove).future();
        break;
      case JobSource::launchd:
        changing = toggleLaunchAgent(job).future();
        break;
      case JobSource::systemdTimer:
        changing = toggleTimer(job).future();
        break;
      case JobSource::taskScheduler:
        changing =
            runTaskScript(job, job.enabled ? QStringLiteral("Disable") : QStringLiteral("Enable"))
                .future();
        break;
    }
    co_await awaitFuture(changing);
  } catch (const ScheduledJobsException& refusal) {
    if (!alive) co_return;
    fail(kind, std::current_exception());
    // A crontab edited elsewhere is shown as it stands now.
    reload = refusal.reason == JobsErrorReason::crontabChanged;
  } catch (...) {
    if (!alive) co_return;
    fail(kind, std::current_exception());
    reload = false;
  }
  if (!alive || !reload) co_return;
  const std::optional<QString> error = state_.error;
  const std::optional<JobsErrorKind> errorKind = state_.errorKind;
  const std::optional<JobsErrorReason> errorReason = state_.errorReason;
  QFuture<void> reloading = load().future();
  co_await awaitFuture(reloading);
  if (!alive || !error || state_.error) co_return;
  ScheduledJobsState next = state_;
  next.error = error;
  next.errorKind = errorKind;
  next.errorReason = errorReason;
  publish(std::move(next));
}

LoopTask<void> ScheduledJobsNotifier::rewriteCrontab(ScheduledJob job, bool remove) {
  QFuture<ProgramOutcome> listing = runner_->execute(kCrontab, {QStringLiteral("-l")});
  const ProgramOutcome listed = co_await awaitFuture(listing);
  if (!listed.succeeded()) {
    throw ScheduledJobsException(JobsErrorReason::crontabUnreadable, QString());
  }
  QStringList pieces = listed.output.split(QLatin1Char('\n'));
  if (job.lineIndex >= pieces.size()) co_return;
  if (pieces.at(job.lineIndex) != job.rawLine) {
    throw ScheduledJobsException(JobsErrorReason::crontabChanged, QString());
  }
  if (remove) {
    pieces.removeAt(job.lineIndex);
  } else {
    const QString& line = pieces.at(job.lineIndex);
    pieces[job.lineIndex] = job.enabled ? disabledCronLine(line) : enabledCronLine(line);
  }
  const QTemporaryDir folder(places_.temporaryFolder + QStringLiteral("/zelmor_XXXXXX"));
  const QString path = folder.filePath(QStringLiteral("crontab"));
  QFile file(path);
  if (!folder.isValid() || !file.open(QIODevice::WriteOnly) ||
      file.write(pieces.join(QLatin1Char('\n')).toUtf8()) < 0 || !file.flush()) {
    throw ScheduledJobsException(std::nullopt, file.errorString());
  }
  file.close();
  QFuture<ProgramOutcome> installing = runner_->execute(kCrontab, {path});
  const ProgramOutcome installed = co_await awaitFuture(installing);
  if (!installed.succeeded()) throw processFailure(installed);
}

LoopTask<void> ScheduledJobsNotifier::toggleLaunchAgent(ScheduledJob job) {
  if (!job.path) co_return;
  QFuture<ProgramOutcome> running = runner_->execute(
      QStringLiteral("launchctl"),
      {job.enabled ? QStringLiteral("unload") : QStringLiteral("load"), *job.path});
  const ProgramOutcome outcome = co_await awaitFuture(running);
  if (!outcome.succeeded()) throw processFailure(outcome);
}

LoopTask<void> ScheduledJobsNotifier::toggleTimer(ScheduledJob job) {
  QFuture<ProgramOutcome> running = runner_->execute(
      QStringLiteral("systemctl"),
      {QStringLiteral("--user"), job.enabled ? QStringLiteral("disable") : QStringLiteral("enable"),
       QStringLiteral("--now"), QStringLiteral("--"), job.label.value_or(job.name)});
  const ProgramOutcome outcome = co_await awaitFuture(running);
  if (!outcome.succeeded()) throw processFailure(outcome);
}

LoopTask<void> ScheduledJobsNotifier::runTaskScript(ScheduledJob job, QString action) {
  const QTemporaryDir folder(places_.temporaryFolder + QStringLiteral("/zelmor_XXXXXX"));
  const QString script = folder.filePath(QStringLiteral("task.ps1"));
  QFile file(script);
  if (!folder.isValid() || !file.open(QIODevice::WriteOnly) ||
      file.write(windows_tasks::script().toUtf8()) < 0 || !file.flush()) {
    throw ScheduledJobsException(std::nullopt, file.errorString());
  }
  file.close();
  const QString name = action == QLatin1String("Delete") ? job.label.value_or(job.name) : job.name;
  const QString folderPath = job.path.value_or(QString());
  QFuture<ProgramOutcome> running =
      runner_->execute(QStringLiteral("powershell"),
                       windows_tasks::arguments(script, action, name, folderPath, false));
  const ProgramOutcome outcome = co_await awaitFuture(running);
  if (outcome.succeeded()) co_return;
  const QString error = outcome.errorOutput.trimmed();
  if (action == QLatin1String("Delete") || !windows_tasks::isAccessDenied(error)) {
    throw ScheduledJobsException(std::nullopt, windows_tasks::cleanError(error));
  }
  QFuture<ProgramOutcome> elevating =
      runner_->execute(QStringLiteral("powershell"),
                       windows_tasks::arguments(script, action, name, folderPath, true));
  const ProgramOutcome elevated = co_await awaitFuture(elevating);
  if (elevated.succeeded()) co_return;
  const QString elevatedError = elevated.errorOutput.trimmed();
  JobsErrorReason reason = action == QLatin1String("Enable") ? JobsErrorReason::needsAdminToEnable
                                                             : JobsErrorReason::needsAdminToDisable;
  if (elevatedError.contains(QLatin1String("canceled")) ||
      elevatedError.contains(QLatin1String("cancelled"))) {
    reason = JobsErrorReason::authorizationCanceled;
  }
  throw ScheduledJobsException(reason, elevatedError);
}

LoopTask<std::optional<JobDeleteRefusal>> ScheduledJobsNotifier::deleteTask(ScheduledJob job) {
  QPointer<ScheduledJobsNotifier> alive(this);
  try {
    QFuture<void> deleting = runTaskScript(job, QStringLiteral("Delete")).future();
    co_await awaitFuture(deleting);
  } catch (const ScheduledJobsException& refusal) {
    co_return JobDeleteRefusal{false, refusal.message, JobSource::taskScheduler};
  } catch (...) {
    co_return JobDeleteRefusal{false, exceptionText(std::current_exception()),
                               JobSource::taskScheduler};
  }
  if (!alive) co_return std::nullopt;
  QFuture<void> reloading = load().future();
  co_await awaitFuture(reloading);
  co_return std::nullopt;
}

}  // namespace zt::app::tools
