#include "services/process_group.h"

#include <unistd.h>

#include <QProcess>
#include <csignal>

namespace zt::kit {

void leadOwnProcessGroup(QProcess& process) {
  process.setChildProcessModifier([] { ::setpgid(0, 0); });
}

void killProcessGroup(QProcess& process) {
  const qint64 pid = process.processId();
  if (pid > 0) ::kill(static_cast<pid_t>(-pid), SIGKILL);
  process.kill();
}

}  // namespace zt::kit
