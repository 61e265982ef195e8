#pragma once

class QProcess;

namespace zt::kit {

// Starts the process as the leader of a process group of its own, so that whatever it starts
// can be ended with it. Call before QProcess::start.
void leadOwnProcessGroup(QProcess& process);

// Kills the process's whole group (the process and everything it started there), then the
// process itself should it have left the group.
void killProcessGroup(QProcess& process);

}  // namespace zt::kit
