#pragma once

#include <QFuture>
#include <QString>
#include <QStringList>
#include <optional>

namespace zt::app {

// Runs a system program directly, without a shell, each argument a separate item, and
// answers what it wrote to its standard output when it exits with status 0. Any other
// status, a program that cannot start and one still running after the time limit (then
// killed) answer none. Tests hand in a fake with recorded output.
class ProgramRunner {
 public:
  virtual ~ProgramRunner() = default;
  virtual QFuture<std::optional<QString>> run(const QString& program,
                                              const QStringList& arguments) = 0;
};

class ProcessProgramRunner : public ProgramRunner {
 public:
  explicit ProcessProgramRunner(int timeLimitMs = 60000) : timeLimitMs_(timeLimitMs) {}
  QFuture<std::optional<QString>> run(const QString& program,
                                      const QStringList& arguments) override;

 private:
  int timeLimitMs_;
};

}  // namespace zt::app
