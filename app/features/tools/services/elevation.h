#pragma once

#include <QFuture>
#include <QString>
#include <QStringList>
#include <memory>

#include "features/tools/models/platform_kind.h"
#include "shared/utils/program_runner.h"

namespace zt::app::tools {

// How a step run as the administrator ended: done, the prompt cancelled or dismissed, no
// prompt available (no polkit agent), nothing to do (the step does not apply here), or
// failed with the tool's (or the prompt's) message.
struct ElevationResult {
  enum class Outcome { done, canceled, noPrompt, nothingToDo, failed };
  Outcome outcome = Outcome::failed;
  QString detail;
  bool done() const { return outcome == Outcome::done; }
};

// Runs one fixed program with a fixed argument list as the administrator, through the
// desktop's administrator prompt; the password never reaches the application. Tests hand
// in a fake that records what would have run.
class Elevation {
 public:
  virtual ~Elevation() = default;
  // `program` is an absolute path; no argument ever passes through a shell of ours.
  virtual QFuture<ElevationResult> run(const QString& program, const QStringList& arguments) = 0;
};

// Linux: pkexec with the program and each argument as separate arguments.
class PkexecElevation final : public Elevation {
 public:
  explicit PkexecElevation(std::shared_ptr<ProgramRunner> runner) : runner_(std::move(runner)) {}
  QFuture<ElevationResult> run(const QString& program, const QStringList& arguments) override;

 private:
  std::shared_ptr<ProgramRunner> runner_;
};

// macOS: one "do shell script" line for osascript, every word single-quoted for the shell
// and the whole escaped for the AppleScript string.
class AppleScriptElevation final : public Elevation {
 public:
  explicit AppleScriptElevation(std::shared_ptr<ProgramRunner> runner)
      : runner_(std::move(runner)) {}
  QFuture<ElevationResult> run(const QString& program, const QStringList& arguments) override;

  static QString script(const QString& program, const QStringList& arguments);

 private:
  std::shared_ptr<ProgramRunner> runner_;
};

// The elevation of the platform, or none where the workshop has none (Windows).
std::shared_ptr<Elevation> platformElevation(TarvoPlatform platform,
                                             std::shared_ptr<ProgramRunner> runner);

// pkexec's answer: 126 the prompt was dismissed, 127 not authorised or no prompt at all.
ElevationResult pkexecResult(const ProgramOutcome& outcome);
// osascript's answer: "User canceled" (or, for some prompts, "dismissed" or "canceled").
ElevationResult appleScriptResult(const ProgramOutcome& outcome);

}  // namespace zt::app::tools
