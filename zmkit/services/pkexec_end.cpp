#include "services/pkexec_end.h"

namespace zt::kit {
namespace {

// pkexec's own exit statuses: the prompt was dismissed, or pkexec itself failed
// (authorisation refused, polkit unreachable, no authentication agent).
constexpr int kPromptDismissed = 126;
constexpr int kPkexecFailed = 127;

}  // namespace

PkexecEnd pkexecEnd(bool started, bool ended, int exitCode, const QString& errorOutput) {
  if (!started || !ended) return PkexecEnd::failed;
  if (exitCode == 0) return PkexecEnd::done;
  if (exitCode == kPromptDismissed) return PkexecEnd::dismissed;
  if (exitCode != kPkexecFailed) return PkexecEnd::failed;
  // "Error getting authority: Error initializing authority: Could not connect: ..." when
  // polkit cannot be reached; "... No authentication agent found." without an agent.
  if (errorOutput.contains(QLatin1String("Error getting authority")) ||
      errorOutput.contains(QLatin1String("No authentication agent found"))) {
    return PkexecEnd::noPrompt;
  }
  return PkexecEnd::notAuthorised;
}

}  // namespace zt::kit
