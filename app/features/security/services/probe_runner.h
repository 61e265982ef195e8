#pragma once

#include <QFuture>
#include <QString>
#include <QStringList>
#include <chrono>

namespace zt::app::security {

// What one probe (a read-only query of an outside program) gave back.
struct ProbeResult {
  enum class Outcome {
    finished,  // ended by itself with an exit code
    missing,   // the program is not installed
    failed,    // could not be started, or crashed
    timedOut,  // did not end within the time limit and was stopped
  };
  Outcome outcome = Outcome::missing;
  int exitCode = -1;
  QString output;
  QString errorOutput;

  bool finished() const { return outcome == Outcome::finished; }
  // Ended by itself with exit code 0.
  bool usable() const { return finished() && exitCode == 0; }
};

// Runs the audit's probes: a program by name, looked up only in the system's program
// folders, with its arguments handed over one by one (never through a shell). Every probe
// has a time limit; the result arrives on the event loop.
class ProbeRunner {
 public:
  virtual ~ProbeRunner() = default;
  virtual QFuture<ProbeResult> run(const QString& program, const QStringList& arguments) = 0;
};

// Over the App's program runner, on the event loop; a probe still running at the limit is
// killed with everything it started and reported as timed out.
class ProcessProbeRunner final : public ProbeRunner {
 public:
  static constexpr std::chrono::milliseconds kDefaultLimit{30000};
  explicit ProcessProbeRunner(std::chrono::milliseconds limit = kDefaultLimit,
                              QStringList folders = systemFolders());
  QFuture<ProbeResult> run(const QString& program, const QStringList& arguments) override;

  static QStringList systemFolders();

 private:
  std::chrono::milliseconds limit_;
  QStringList folders_;
};

}  // namespace zt::app::security
