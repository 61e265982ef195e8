#pragma once

#include <QString>
#include <QStringList>

#include "services/pkexec_end.h"

namespace zt::kit {

// Whether this process runs as root, by its effective user id.
bool runsAsRoot();

// Tests decide the effective user id while one of these lives (the one before comes back
// when it ends); never in production.
class EffectiveUserOverride {
 public:
  explicit EffectiveUserOverride(unsigned uid);
  ~EffectiveUserOverride();
  EffectiveUserOverride(const EffectiveUserOverride&) = delete;
  EffectiveUserOverride& operator=(const EffectiveUserOverride&) = delete;

 private:
  long long previous_;
};

// The absolute path of a system tool, looked up only in the system's own program folders
// (never the user's PATH or the working folder); empty when it is not installed.
QString systemToolPath(const QString& name);

// How one fixed command that needs the administrator starts here: directly when this
// process already runs as root, through pkexec (the program and every argument handed over
// one by one, no shell) otherwise. Without pkexec nothing starts and `missing` names it.
struct PrivilegedLaunch {
  QString program;
  QStringList arguments;
  bool direct = false;
  QString missing;

  bool possible() const { return missing.isEmpty(); }
  // How a run of this launch ended. A direct run has no prompt: exit status 0 is done,
  // anything else failed.
  PkexecEnd end(bool started, bool ended, int exitCode, const QString& errorOutput) const;
};

PrivilegedLaunch privilegedLaunch(const QString& program, const QStringList& arguments,
                                  bool asRoot = runsAsRoot(),
                                  const QString& pkexecPath = systemToolPath("pkexec"));

}  // namespace zt::kit
