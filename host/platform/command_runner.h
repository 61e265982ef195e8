#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace zt::host {

// What one run of an outside program gave back.
struct CommandOutput {
  bool started = false;  // false: the program could not be started at all
  QString launchError;   // the system's description when it could not start
  int exitCode = -1;     // the exit status when it ended by itself
  bool crashed = false;  // ended by a signal instead of an exit
  QByteArray standardOutput;
  QByteArray standardError;
};

// The one way the host runs outside programs: a program by absolute path with a list of
// arguments handed over one by one (never a shell, never text spliced into a command
// line). Runs synchronously on the calling thread; callers are background tasks.
class CommandRunner {
 public:
  virtual ~CommandRunner() = default;

  // `input` absent: the program keeps the host's own standard input. Present (also when
  // empty): the program reads exactly these bytes and then end of input.
  virtual CommandOutput run(const QString& program, const QStringList& arguments,
                            const std::optional<QByteArray>& input = std::nullopt) = 0;
};

// QProcess-based runner; drains both output streams while the program runs.
class ProcessCommandRunner final : public CommandRunner {
 public:
  CommandOutput run(const QString& program, const QStringList& arguments,
                    const std::optional<QByteArray>& input = std::nullopt) override;
};

// The absolute path of a system tool, looked up only in the system's own program folders
// (never the user's PATH or the working folder); empty when it is not installed.
QString locateSystemTool(const QString& name);

}  // namespace zt::host
