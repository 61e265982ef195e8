#include "shared/utils/program_runner.h"

#include <QFileInfo>
#include <QProcess>
#include <QPromise>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <memory>

#include "l10n/app_localizations.h"
#include "services/process_group.h"

namespace zt::app {

namespace {

int effectiveLimitMs(int timeLimitMs) {
  return static_cast<int>(kit::effectiveDeadline(std::chrono::milliseconds(timeLimitMs)).count());
}

// One run on the event loop: the process, its promise, and the group it leads.
struct Run {
  QProcess* process = nullptr;
  std::shared_ptr<QPromise<ProgramOutcome>> promise;
  qint64 leader = 0;
  bool timedOut = false;
  bool ownGroup = true;
};

void settle(const std::shared_ptr<Run>& run, ProgramOutcome outcome) {
  if (run->promise->future().isFinished()) return;
  if (run->ownGroup && run->leader > 0) {
    kit::sweepProcessGroup(run->leader);
    kit::unlistProcessGroup(run->leader);
  }
  run->promise->addResult(std::move(outcome));
  run->promise->finish();
  run->process->deleteLater();
}

QFuture<ProgramOutcome> startRun(const ProgramRequest& request, kit::StartMode mode) {
  auto run = std::make_shared<Run>();
  run->promise = std::make_shared<QPromise<ProgramOutcome>>();
  run->promise->start();
  run->process = new QProcess();
  run->ownGroup = mode == kit::StartMode::ownGroup;
  QProcess* process = run->process;
  ProgramOutcome base;
  base.program = request.program;
  base.timeLimitMs = request.timeLimitMs;
  QObject::connect(process, &QProcess::started, process, [run] {
    run->leader = run->process->processId();
    if (run->ownGroup) kit::listProcessGroup(run->leader);
  });
  QObject::connect(process, &QProcess::finished, process,
                   [run, base](int code, QProcess::ExitStatus status) {
                     ProgramOutcome outcome = base;
                     outcome.started = true;
                     outcome.timedOut = run->timedOut;
                     outcome.exitCode = status == QProcess::NormalExit ? code : -1;
                     outcome.output = QString::fromUtf8(run->process->readAllStandardOutput());
                     outcome.errorOutput = QString::fromUtf8(run->process->readAllStandardError());
                     settle(run, std::move(outcome));
                   });
  QObject::connect(
      process, &QProcess::errorOccurred, process, [run, base](QProcess::ProcessError error) {
        if (error == QProcess::Timedout || error == QProcess::Crashed) return;
        if (error == QProcess::FailedToStart || run->process->state() == QProcess::NotRunning) {
          ProgramOutcome outcome = base;
          outcome.errorOutput = run->process->errorString();
          settle(run, std::move(outcome));
        }
      });
  // A program still running at its limit is ended with everything it started; a launcher
  // is ended alone, since what it started belongs to the user.
  QTimer::singleShot(effectiveLimitMs(request.timeLimitMs), process, [run] {
    if (run->process->state() == QProcess::NotRunning) return;
    run->timedOut = true;
    if (run->ownGroup) kit::sweepProcessGroup(run->leader);
    run->process->kill();
  });
  kit::prepareStart(*process, mode);
  if (request.environment) process->setProcessEnvironment(*request.environment);
  process->setProgram(request.program);
  process->setArguments(request.arguments);
  process->setStandardInputFile(QProcess::nullDevice());
  process->start(QIODevice::ReadOnly);
  return run->promise->future();
}

}  // namespace

QString programToolName(const QString& program) { return kit::toolName(program); }

QString timedOutText(const ProgramOutcome& outcome, const AppLocalizations& l10n) {
  if (!outcome.timedOut) return QString();
  const int seconds = static_cast<int>(std::ceil(outcome.timeLimitMs / 1000.0));
  return l10n.maintResult_timedOut(programToolName(outcome.program), seconds);
}

QFuture<ProgramOutcome> ProgramRunner::execute(const QString& program, const QStringList& arguments,
                                               int timeLimitMs) {
  return run(program, arguments).then([program, timeLimitMs](const std::optional<QString>& output) {
    ProgramOutcome outcome;
    outcome.started = output.has_value();
    outcome.exitCode = output ? 0 : -1;
    outcome.output = output.value_or(QString());
    outcome.program = program;
    outcome.timeLimitMs = timeLimitMs;
    return outcome;
  });
}

QFuture<ProgramOutcome> ProgramRunner::launch(const QString& program, const QStringList& arguments,
                                              int timeLimitMs) {
  return execute(program, arguments, timeLimitMs);
}

QFuture<std::optional<QString>> ProcessProgramRunner::run(const QString& program,
                                                          const QStringList& arguments) {
  return execute(program, arguments, timeLimitMs_).then([](const ProgramOutcome& outcome) {
    return outcome.succeeded() ? std::optional<QString>(outcome.output) : std::nullopt;
  });
}

QFuture<ProgramOutcome> ProcessProgramRunner::execute(const QString& program,
                                                      const QStringList& arguments,
                                                      int timeLimitMs) {
  return start({program, arguments, timeLimitMs});
}

QFuture<ProgramOutcome> ProcessProgramRunner::start(ProgramRequest request) {
  if (request.timeLimitMs <= 0) request.timeLimitMs = timeLimitMs_;
  return startRun(request, kit::StartMode::ownGroup);
}

QFuture<ProgramOutcome> ProcessProgramRunner::launch(const QString& program,
                                                     const QStringList& arguments,
                                                     int timeLimitMs) {
  return startRun({program, arguments, timeLimitMs > 0 ? timeLimitMs : timeLimitMs_},
                  kit::StartMode::ownSession);
}

ProgramStream::ProgramStream(QObject* parent)
    : QObject(parent), process_(std::make_unique<QProcess>()) {
  process_->setInputChannelMode(QProcess::ManagedInputChannel);
  connect(process_.get(), &QProcess::readyReadStandardOutput, this,
          [this] { emit standardOutput(process_->readAllStandardOutput()); });
  connect(process_.get(), &QProcess::readyReadStandardError, this,
          [this] { emit standardError(process_->readAllStandardError()); });
  connect(process_.get(), &QProcess::started, this, [this] { noteLeader(); });
  connect(process_.get(), &QProcess::finished, this, [this] {
    drain();
    endGroup();
    emit ended();
  });
  connect(process_.get(), &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) emit failedToStart(process_->errorString());
  });
}

ProgramStream::~ProgramStream() { stop(); }

void ProgramStream::start(const QString& program, const QStringList& arguments, int timeLimitMs) {
  timedOut_ = false;
  const int limit = timeLimitMs > 0 ? timeLimitMs : kLongestRunMs;
  QTimer::singleShot(effectiveLimitMs(limit), this, [this] {
    if (process_->state() == QProcess::NotRunning) return;
    timedOut_ = true;
    kit::sweepProcessGroup(leader_);
    process_->kill();
  });
  kit::leadOwnProcessGroup(*process_);
  process_->start(program, arguments, QIODevice::ReadOnly);
  // The group is known as soon as the tool is forked, so a Stop that comes before the start
  // has been announced still ends the whole group, not the leader alone.
  noteLeader();
  process_->closeWriteChannel();
}

void ProgramStream::noteLeader() {
  if (leader_ > 0 || process_->processId() <= 0) return;
  leader_ = process_->processId();
  kit::listProcessGroup(leader_);
}

void ProgramStream::stop() {
  if (process_->state() == QProcess::NotRunning) {
    endGroup();
    return;
  }
  process_->disconnect(this);
  kit::sweepProcessGroup(leader_);
  process_->kill();
  process_->waitForFinished(500);
  endGroup();
}

void ProgramStream::endGroup() {
  if (leader_ <= 0) return;
  kit::sweepProcessGroup(leader_);
  kit::unlistProcessGroup(leader_);
  leader_ = 0;
}

void ProgramStream::drain() {
  const QByteArray out = process_->readAllStandardOutput();
  if (!out.isEmpty()) emit standardOutput(out);
  const QByteArray err = process_->readAllStandardError();
  if (!err.isEmpty()) emit standardError(err);
}

}  // namespace zt::app
