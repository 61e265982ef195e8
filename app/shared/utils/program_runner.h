#pragma once

#include <QFuture>
#include <QString>
#include <QStringList>
#include <optional>

namespace zt::app {

// How a program run ended: whether it started at all, whether it was stopped at its time
// limit, its exit code (-1 when it crashed) and both outputs as UTF-8 text.
struct ProgramOutcome {
  bool started = false;
  bool timedOut = false;
  int exitCode = -1;
  QString output;
  QString errorOutput;

  bool succeeded() const { return started && !timedOut && exitCode == 0; }
};

// Runs a system program directly, without a shell, each argument a separate item, and
// answers what it wrote to its standard output when it exits with status 0. Any other
// status, a program that cannot start and one still running after the time limit (then
// killed) answer none. Tests hand in a fake with recorded output.
class ProgramRunner {
 public:
  virtual ~ProgramRunner() = default;
  virtual QFuture<std::optional<QString>> run(const QString& program,
                                              const QStringList& arguments) = 0;
  // The whole outcome; `timeLimitMs` 0 waits as long as the program runs. Standard input
  // is closed at once. A runner that only knows run() reports its answer as an exit 0 or
  // a program that did not start.
  virtual QFuture<ProgramOutcome> execute(const QString& program, const QStringList& arguments,
                                          int timeLimitMs = 0);
};

class ProcessProgramRunner : public ProgramRunner {
 public:
  explicit ProcessProgramRunner(int timeLimitMs = 60000) : timeLimitMs_(timeLimitMs) {}
  QFuture<std::optional<QString>> run(const QString& program,
                                      const QStringList& arguments) override;
  QFuture<ProgramOutcome> execute(const QString& program, const QStringList& arguments,
                                  int timeLimitMs = 0) override;

 private:
  int timeLimitMs_;
};

}  // namespace zt::app
