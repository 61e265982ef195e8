#include "services/privileged_launch.h"

#include <unistd.h>

#include <QStandardPaths>
#include <atomic>

namespace zt::kit {
namespace {

// -1: the process's own effective user id.
std::atomic<long long> overriddenUid{-1};

}  // namespace

bool runsAsRoot() {
  const long long uid = overriddenUid.load();
  return (uid < 0 ? static_cast<long long>(::geteuid()) : uid) == 0;
}

EffectiveUserOverride::EffectiveUserOverride(unsigned uid)
    : previous_(overriddenUid.exchange(uid)) {}

EffectiveUserOverride::~EffectiveUserOverride() { overriddenUid.store(previous_); }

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
