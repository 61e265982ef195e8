#pragma once

#include <QFuture>
#include <QString>
#include <QStringList>
#include <memory>

#include "shared/utils/program_runner.h"

namespace zt::kit {
struct PrivilegedLaunch;
}

namespace zt::app {

// Without its values: moc reads headers that include this one (see
// features/tools/models/platform_kind.h).
enum class TarvoPlatform;

// How a step run as the administrator ended: done, the prompt cancelled or dismissed, no
// prompt available (no polkit agent), the program that starts it missing (`detail` names
// it), nothing to do (the step does not apply here), or failed with the tool's (or the
// prompt's) message.
struct PrivilegedResult {
  enum class Outcome { done, canceled, noPrompt, missingProgram, nothingToDo, failed };
  Outcome outcome = Outcome::failed;
  QString detail;
  bool done() const { return outcome == Outcome::done; }
};

// The application's one way to run a fixed program with a fixed argument list as the
// administrator; the password never reaches the application. Every page that changes the
// system through it takes this interface, and tests hand in a fake that records what would
// have run.
class PrivilegedRunner {
 public:
  virtual ~PrivilegedRunner() = default;
  // `program` is an absolute path; no argument ever passes through a shell of ours.
  virtual QFuture<PrivilegedResult> run(const QString& program, const QStringList& arguments) = 0;
};

// Linux: the program itself when the application already runs as root (by its effective
// user id), else pkexec with the program and each argument as separate arguments; without
// pkexec nothing runs and the answer names it.
class LinuxPrivilegedRunner final : public PrivilegedRunner {
 public:
  // `pkexecPath`: empty when pkexec is not installed; production looks in the system's
  // program folders.
  explicit LinuxPrivilegedRunner(std::shared_ptr<ProgramRunner> runner,
                                 QString pkexecPath = installedPkexec());
  QFuture<PrivilegedResult> run(const QString& program, const QStringList& arguments) override;

  static QString installedPkexec();

  // The administrator prompt and the command together; a command still running then is
  // stopped, as far as this user may stop it (what runs as root once the prompt was
  // answered is beyond our reach).
  static constexpr int kTimeLimitMs = 10 * 60 * 1000;

 private:
  std::shared_ptr<ProgramRunner> runner_;
  QString pkexecPath_;
};

// macOS: one "do shell script" line for osascript, every word single-quoted for the shell
// and the whole escaped for the AppleScript string.
class AppleScriptPrivilegedRunner final : public PrivilegedRunner {
 public:
  explicit AppleScriptPrivilegedRunner(std::shared_ptr<ProgramRunner> runner)
      : runner_(std::move(runner)) {}
  QFuture<PrivilegedResult> run(const QString& program, const QStringList& arguments) override;

  static QString script(const QString& program, const QStringList& arguments);

 private:
  std::shared_ptr<ProgramRunner> runner_;
};

// The privileged runner of the platform, or none where the application has none (Windows).
std::shared_ptr<PrivilegedRunner> platformPrivilegedRunner(TarvoPlatform platform,
                                                           std::shared_ptr<ProgramRunner> runner);

// How a Linux run ended: directly as root, exit status 0 or the tool's message; through
// pkexec, also 126 the prompt dismissed and 127 not authorised or no prompt at all.
PrivilegedResult linuxPrivilegedResult(const kit::PrivilegedLaunch& launch,
                                       const ProgramOutcome& outcome);
// osascript's answer: "User canceled" (or, for some prompts, "dismissed" or "canceled").
PrivilegedResult appleScriptResult(const ProgramOutcome& outcome);

}  // namespace zt::app
