#include "features/tools/state/scheduled_jobs_notifier.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <tuple>

#include "core/log/error_text.h"
#include "core/shell/services/tarvo_platform.h"
#include "features/tools/models/startup_script.h"
#include "features/tools/models/timer_unit.h"
#include "features/tools/services/windows_tasks.h"
#include "l10n/app_localizations.h"

namespace zt::app::tools {
namespace {

const QString kCrontab = QStringLiteral("crontab");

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

ScheduledJobsException processFailure(const ProgramOutcome& outcome) {
  const QString error = outcome.errorOutput.trimmed();
  return ScheduledJobsException(std::nullopt, error);
}

// Why a listing answered nothing: its program is missing, or it failed (its own words, or
// its exit status when it said nothing).
UnreadableJobs unreadableFrom(JobSource source, const QString& program,
                              const ProgramOutcome& outcome) {
  if (!outcome.started && !outcome.timedOut) return {source, program, {}};
  QString detail = outcome.errorOutput.trimmed();
  if (detail.isEmpty()) {
    detail = outcome.timedOut
                 ? QStringLiteral("%1 did not answer").arg(program)
                 : QStringLiteral("%1 exited with status %2").arg(program).arg(outcome.exitCode);
  }
  return {source, {}, detail};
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

ScheduledJobsNotifier::ScheduledJobsNotifier(std::shared_ptr<ProgramRunner> runner,
                                             TarvoPlatform platform, JobsPlaces places,
                                             QObject* parent)
    : QObject(parent),
      runner_(std::move(runner)),
      platform_(platform),
      places_(std::move(places)),
      changes_(QtFuture::makeReadyFuture()) {}

void ScheduledJobsNotifier::publish(ScheduledJobsState state) {
  state_ = std::move(state);
  emit stateChanged();
}

void ScheduledJobsNotifier::fail(JobsErrorKind kind, const std::exception_ptr& failure) {
  ScheduledJobsState next = state_;
  next.errorKind = kind;
  next.errorReason.reset();
  try {
    std::rethrow_exception(failure);
  } catch (const ScheduledJobsException& refusal) {
    next.error = refusal.message;
    next.errorReason = refusal.reason;
  } catch (...) {
    next.error = exceptionText(std::current_exception());
  }
  if (kind == JobsErrorKind::load) next.isLoading = false;
  publish(std::move(next));
}

QFuture<void> ScheduledJobsNotifier::loadJobs() { return load().future(); }

LoopTask<void> ScheduledJobsNotifier::load() {
  ScheduledJobsState loading = state_;
  loading.isLoading = true;
  loading.error.reset();
  loading.errorKind.reset();
  loading.errorReason.reset();
  publish(std::move(loading));
  QPointer<ScheduledJobsNotifier> alive(this);
  try {
    QFuture<SourceJobs> readingCrontab = crontabJobs().future();
    const SourceJobs crontab = co_await awaitFuture(readingCrontab);
    if (!alive) co_return;
    QList<ScheduledJob> jobs = crontab.jobs;
    QList<UnreadableJobs> unreadable;
    if (crontab.unreadable) unreadable << *crontab.unreadable;
    if (platform_ == TarvoPlatform::macOS) {
      QFuture<QList<ScheduledJob>> readingAgents = launchAgentJobs().future();
      jobs += co_await awaitFuture(readingAgents);
    } else if (platform_ == TarvoPlatform::linux) {
      QFuture<SourceJobs> readingTimers = systemdTimers().future();
      const SourceJobs timers = co_await awaitFuture(readingTimers);
      jobs += timers.jobs;
      if (timers.unreadable) unreadable << *timers.unreadable;
    }
    if (!alive) co_return;
    std::stable_sort(jobs.begin(), jobs.end(), [](const ScheduledJob& a, const ScheduledJob& b) {
      return a.name.toLower() < b.name.toLower();
    });
    ScheduledJobsState next = state_;
    next.isLoading = false;
    next.jobs = jobs;
    next.unreadable = unreadable;
    publish(std::move(next));
  } catch (...) {
    if (alive) fail(JobsErrorKind::load, std::current_exception());
  }
}

LoopTask<ScheduledJobsNotifier::SourceJobs> ScheduledJobsNotifier::crontabJobs() {
  SourceJobs read;
  QList<ScheduledJob>& jobs = read.jobs;
  QFuture<ProgramOutcome> listing = runner_->execute(kCrontab, {QStringLiteral("-l")});
  const ProgramOutcome outcome = co_await awaitFuture(listing);
  // A user without a crontab has no crontab jobs; any other failure is not such an answer.
  if (outcome.started && outcome.exitCode == 1 &&
      outcome.errorOutput.contains(QLatin1String("no crontab for"))) {
    co_return read;
  }
  if (!outcome.succeeded()) {
    read.unreadable = unreadableFrom(JobSource::crontab, kCrontab, outcome);
    co_return read;
  }
  static const QRegularExpression kAssignment(QStringLiteral("^[A-Z_]+="));
  const QStringList lines = outcome.output.split(QLatin1Char('\n'));
  for (int i = 0; i < lines.size(); ++i) {
    const QString line = lines.at(i).trimmed();
    if (line.isEmpty() || kAssignment.match(line).hasMatch()) continue;
    std::optional<ScheduledJob> job;
    if (!line.startsWith(QLatin1Char('#'))) {
      job = parseCronLine(line, i, true);
    } else if (const std::optional<QString> switchedOff = switchedOffCronJob(line)) {
      job = parseCronLine(*switchedOff, i, false);
    }
    if (!job) continue;
    job->rawLine = lines.at(i);
    jobs.append(*job);
  }
  co_return read;
}

LoopTask<QList<ScheduledJob>> ScheduledJobsNotifier::launchAgentJobs() {
  QList<ScheduledJob> jobs;
  int sequence = 0;
  for (const QString& folder : places_.launchAgentFolders) {
    if (!QFileInfo(folder).isDir()) continue;
    QStringList files;
    QDirIterator entries(folder, QDir::Files | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
      const QString file = entries.next();
      if (file.endsWith(QLatin1String(".plist"))) files << file;
    }
    files.sort();
    for (const QString& file : files) {
      QFuture<std::optional<ScheduledJob>> reading = launchAgent(file, sequence).future();
      const std::optional<ScheduledJob> job = co_await awaitFuture(reading);
      if (!job) continue;
      jobs.append(*job);
      ++sequence;
    }
  }
  co_return jobs;
}

LoopTask<std::optional<ScheduledJob>> ScheduledJobsNotifier::launchAgent(QString file,
                                                                         int sequence) {
  QFuture<ProgramOutcome> converting = runner_->execute(
      QStringLiteral("plutil"), {QStringLiteral("-convert"), QStringLiteral("xml1"),
                                 QStringLiteral("-o"), QStringLiteral("-"), file});
  const ProgramOutcome converted = co_await awaitFuture(converting);
  QString xml = converted.output;
  if (!converted.succeeded() || xml.trimmed().isEmpty()) {
    QFile plain(file);
    if (!plain.open(QIODevice::ReadOnly)) co_return std::nullopt;
    xml = QString::fromUtf8(plain.readAll());
  }
  ScheduledJob job;
  job.label = plistString(xml, QStringLiteral("Label"))
                  .value_or(QFileInfo(file).fileName().remove(QStringLiteral(".plist")));
  job.name = *job.label;
  const QStringList arguments = plistProgramArguments(xml);
  job.command = arguments.isEmpty()
                    ? plistString(xml, QStringLiteral("Program")).value_or(QString())
                    : arguments.join(QLatin1Char(' '));
  std::tie(job.scheduleText, job.schedule) = scheduleFromPlist(xml);
  job.runAtLoad = plistBool(xml, QStringLiteral("RunAtLoad"));
  const bool disabled = plistBool(xml, QStringLiteral("Disabled"));
  QFuture<ProgramOutcome> listing =
      runner_->execute(QStringLiteral("launchctl"), {QStringLiteral("list"), *job.label});
  const ProgramOutcome listed = co_await awaitFuture(listing);
  job.enabled = listed.succeeded() && !disabled;
  static const QRegularExpression kExit(QStringLiteral("\"LastExitStatus\"\\s*=\\s*(\\d+)"));
  const QRegularExpressionMatch exit = kExit.match(listed.output);
  if (listed.succeeded() && exit.hasMatch()) job.lastExitStatus = exit.captured(1).toInt();
  job.source = JobSource::launchd;
  job.lineIndex = sequence;
  job.path = file;
  co_return job;
}

LoopTask<ScheduledJobsNotifier::SourceJobs> ScheduledJobsNotifier::systemdTimers() {
  QFuture<ProgramOutcome> listing = runner_->execute(
      QStringLiteral("systemctl"),
      {QStringLiteral("--user"), QStringLiteral("list-units"), QStringLiteral("--type=timer"),
       QStringLiteral("--all"), QStringLiteral("--plain"), QStringLiteral("--no-legend"),
       QStringLiteral("--no-pager")});
  const ProgramOutcome outcome = co_await awaitFuture(listing);
  SourceJobs read;
  QList<ScheduledJob>& jobs = read.jobs;
  // Without systemctl, or without the user's service manager (no user bus), nothing is
  // known about the timers.
  if (!outcome.succeeded()) {
    read.unreadable = unreadableFrom(JobSource::systemdTimer, QStringLiteral("systemctl"), outcome);
    co_return read;
  }
  const QList<ListedTimer> timers = parseTimerList(outcome.output);
  for (const ListedTimer& timer : timers) {
    ScheduledJob job;
    job.name = timer.unit;
    job.label = timer.unit;
    job.source = JobSource::systemdTimer;
    job.enabled = timer.active;
    // The schedule and the command as the units say them; a unit that cannot be read
    // leaves them empty ("No schedule defined", an unknown command).
    QFuture<QString> readingTimer = unitText(timer.unit).future();
    const QString timerText = co_await awaitFuture(readingTimer);
    const TimerSettings settings = timerSettings(timer.unit, timerText);
    job.scheduleText = settings.triggers.join(QStringLiteral("; "));
    job.schedule = job.scheduleText.isEmpty() ? JobSchedule::of(JobSchedule::Kind::none)
                                              : JobSchedule::raw(job.scheduleText);
    QFuture<QString> readingService = unitText(settings.unit).future();
    const QString serviceText = co_await awaitFuture(readingService);
    job.command = unitExecStart(serviceText).join(QLatin1Char(' '));
    jobs.append(job);
  }
  co_return read;
}

LoopTask<QString> ScheduledJobsNotifier::unitText(QString unit) {
  QFuture<ProgramOutcome> reading = runner_->execute(
      QStringLiteral("systemctl"),
      {QStringLiteral("--user"), QStringLiteral("cat"), QStringLiteral("--"), unit});
  const ProgramOutcome outcome = co_await awaitFuture(reading);
  co_return outcome.succeeded() ? outcome.output : QString();
}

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

void ScheduledJobsNotifier::setFilterMode(JobFilterMode mode) {
  ScheduledJobsState next = state_;
  next.filterMode = mode;
  publish(std::move(next));
}

void ScheduledJobsNotifier::setSearchQuery(const QString& text) {
  ScheduledJobsState next = state_;
  next.searchQuery = text;
  publish(std::move(next));
}

void ScheduledJobsNotifier::clearError() {
  ScheduledJobsState next = state_;
  next.error.reset();
  next.errorKind.reset();
  next.errorReason.reset();
  publish(std::move(next));
}

}  // namespace zt::app::tools
