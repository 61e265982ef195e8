#include "services/privileged_launch.h"

#include <unistd.h>

#include <QStandardPaths>
#include <atomic>

namespace zt::kit {
namespace {

// -1: ask the system; 0 or 1: what a test installed.
std::atomic<int> rootState{-1};

}  // namespace

bool runsAsRoot() {
  const int state = rootState.load();
  if (state >= 0) return state == 1;
  return ::geteuid() == 0;
}

ScopedRootState::ScopedRootState(bool asRoot) : previous_(rootState.exchange(asRoot ? 1 : 0)) {}

ScopedRootState::~ScopedRootState() { rootState.store(previous_); }

QString systemToolPath(const QString& name) {
  static const QStringList kSystemFolders = {QStringLiteral("/usr/bin"), QStringLiteral("/bin"),
                                             QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")};
  return QStandardPaths::findExecutable(name, kSystemFolders);
}

PkexecEnd PrivilegedLaunch::end(bool started, bool ended, int exitCode,
                                const QString& errorOutput) const {
  if (!direct) return pkexecEnd(started, ended, exitCode, errorOutput);
  return started && ended && exitCode == 0 ? PkexecEnd::done : PkexecEnd::failed;
}

PrivilegedLaunch privilegedLaunch(const QString& program, const QStringList& arguments, bool asRoot,
                                  const QString& pkexecPath) {
  if (asRoot) return {program, arguments, true, {}};
  if (pkexecPath.isEmpty()) return {{}, {}, false, QStringLiteral("pkexec")};
  return {pkexecPath, QStringList{program} + arguments, false, {}};
}

}  // namespace zt::kit
