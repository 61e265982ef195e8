#pragma once

#include <QByteArray>
#include <QFuture>
#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QProcess;

namespace zt::app {

class AppLocalizations;

// How a program run ended: whether it started at all, whether it was stopped at its time
// limit, its exit code (-1 when it crashed) and both outputs as UTF-8 text. `program` and
// `timeLimitMs` say what ran and the limit it had, so a failure can name both.
struct ProgramOutcome {
  bool started = false;
  bool timedOut = false;
  int exitCode = -1;
  QString output;
  QString errorOutput;
  QString program = {};
  int timeLimitMs = 0;

  bool succeeded() const { return started && !timedOut && exitCode == 0; }
};

// The tool's name as a failure names it: the program's file name.
QString programToolName(const QString& program);

// A run stopped at its time limit, in the user's words: "<tool> gave no answer within <n>
// seconds and was stopped". Empty for any other outcome.
QString timedOutText(const ProgramOutcome& outcome, const AppLocalizations& l10n);

// Runs a system program directly, without a shell, each argument a separate item, and
// answers what it wrote to its standard output when it exits with status 0. Any other
// status, a program that cannot start and one still running after the time limit (then
// killed) answer none. Tests hand in a fake with recorded output.
class ProgramRunner {
 public:
  virtual ~ProgramRunner() = default;
  virtual QFuture<std::optional<QString>> run(const QString& program,
                                              const QStringList& arguments) = 0;
  // The whole outcome; `timeLimitMs` 0 takes the runner's own limit: no run is without one.
  // Standard input is closed at once. A runner that only knows run() reports its answer as
  // an exit 0 or a program that did not start.
  virtual QFuture<ProgramOutcome> execute(const QString& program, const QStringList& arguments,
                                          int timeLimitMs = 0);
  // A launcher of what the user asked to open (gio, gtk-launch, xdg-open): it runs in a
  // session of its own, so what it starts outlives us and is never ended by a limit, a stop
  // or our closing; only the launcher itself is stopped at its limit. A runner that knows
  // only execute() runs it as any program.
  virtual QFuture<ProgramOutcome> launch(const QString& program, const QStringList& arguments,
                                         int timeLimitMs);
};

// What to run, beyond the program and its arguments.
struct ProgramRequest {
  QString program;
  QStringList arguments;
  int timeLimitMs = 0;
  std::optional<QProcessEnvironment> environment = std::nullopt;
};

// The real runner, on the event loop. Each run leads a process group of its own, ended with
// everything in it at the time limit, once the program ended and left something there, and
// when the application closes (the kit's endAllProcessGroups).
class ProcessProgramRunner : public ProgramRunner {
 public:
  explicit ProcessProgramRunner(int timeLimitMs = kDefaultTimeLimitMs)
      : timeLimitMs_(timeLimitMs) {}
  QFuture<std::optional<QString>> run(const QString& program,
                                      const QStringList& arguments) override;
  QFuture<ProgramOutcome> execute(const QString& program, const QStringList& arguments,
                                  int timeLimitMs = 0) override;
  QFuture<ProgramOutcome> launch(const QString& program, const QStringList& arguments,
                                 int timeLimitMs) override;
  QFuture<ProgramOutcome> start(ProgramRequest request);

  static constexpr int kDefaultTimeLimitMs = 60000;

 private:
  int timeLimitMs_;
};

// A program whose output arrives while it runs, chunk by chunk, on the event loop: for tools
// that report as they go (ping, traceroute). It leads a process group of its own, ended at
// its time limit, at stop(), when the object goes and when the application closes.
class ProgramStream : public QObject {
  Q_OBJECT
 public:
  explicit ProgramStream(QObject* parent = nullptr);
  ~ProgramStream() override;
  // Starts `program`; `timeLimitMs` 0 gives it no more than the stream's longest run.
  void start(const QString& program, const QStringList& arguments, int timeLimitMs = 0);
  // Ends the program with everything it started; no signal follows.
  void stop();
  bool timedOut() const { return timedOut_; }

  static constexpr int kLongestRunMs = 30 * 60 * 1000;

 signals:
  void standardOutput(const QByteArray& chunk);
  void standardError(const QByteArray& chunk);
  // The program is gone, for whatever reason (its time limit included).
  void ended();
  void failedToStart(const QString& message);

 private:
  void drain();
  void endGroup();
  void noteLeader();
  std::unique_ptr<QProcess> process_;
  qint64 leader_ = 0;
  bool timedOut_ = false;
};

}  // namespace zt::app
