#include "features/tools/state/scheduled_jobs_notifier.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <tuple>

#include "core/log/error_text.h"
#include "core/shell/services/tarvo_platform.h"
#include "features/tools/models/timer_unit.h"
namespace zt::app::tools {
namespace {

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
