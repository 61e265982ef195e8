#pragma once

#include <QString>

namespace zt::kit {

// How a run through pkexec ended, read once for every privileged step of the host and the
// application.
enum class PkexecEnd {
  done,
  // The administrator prompt was dismissed.
  dismissed,
  // No administrator prompt could be shown: polkit cannot be reached, or no
  // authentication agent runs in the session.
  noPrompt,
  // Authorisation was refused.
  notAuthorised,
  // pkexec did not start, crashed, or the program it ran failed.
  failed,
};

// `exitCode` counts only when the run started and ended by itself.
PkexecEnd pkexecEnd(bool started, bool ended, int exitCode, const QString& errorOutput);

}  // namespace zt::kit
