#pragma once

#include <QString>
#include <QStringList>

#include "services/pkexec_end.h"

namespace zt::kit {

// Whether this process runs as root, by its effective user id.
bool runsAsRoot();

// Makes `runsAsRoot` answer `asRoot` for the lifetime of the guard, the answer before
// coming back when it ends (tests only; the core's command runner has its own twin).
class ScopedRootState {
 public:
  explicit ScopedRootState(bool asRoot);
  ~ScopedRootState();
  ScopedRootState(const ScopedRootState&) = delete;
  ScopedRootState& operator=(const ScopedRootState&) = delete;

 private:
  int previous_;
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
