#pragma once

#include "background_apps/process_table.h"

namespace zt::host {

// Whether a process is part of the desktop session itself (message bus, display server,
// compositor or shell, session manager, screen locker, sound server, the user's service
// manager, and the agents, portals and FUSE mount helpers the session's programs rely on).
// Quitting one ends or breaks the session for every application, so such a process is never
// offered.
bool isSessionProgram(const ProcessInfo& process);

// Whether a process is one of the desktop's portals (any desktop's flavour of
// xdg-desktop-portal, the document portal, the permission store): it and whatever it started
// to serve it (the document portal's fusermount3) are never offered.
bool isPortal(const ProcessInfo& process);

}  // namespace zt::host
