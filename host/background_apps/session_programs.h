#pragma once

#include "background_apps/process_table.h"

namespace zt::host {

// Whether a process is part of the desktop session itself (message bus, display server,
// compositor or shell, session manager, screen locker, sound server, the user's service
// manager, and the agents, portals and FUSE mount helpers the session's programs rely on),
// or one of the desktop's own programs by its kind (isDesktopsOwnProgram). Quitting one ends
// or breaks the session for every application, so such a process is never offered.
// `parent` is the process that started it, when the table holds it.
bool isSessionProgram(const ProcessInfo& process, const ProcessInfo* parent);

// Whether a process is one of the desktop's own programs by what kind of program it is,
// whatever its name, with or without a systemd user manager:
// - started by the session's message bus (activated on demand) or by the user's service
//   manager (a service unit of it; the units it runs for applications, "app-…", excepted);
// - an authentication agent (polkit) or a keeper of secrets (keyring, wallet, ssh and gpg
//   agents);
// - a proxy that relays for other programs (the sandbox's bus proxy, the tray's XEmbed proxy);
// - a daemon of the desktop's own library folders: a helper program the distribution keeps
//   in /usr/lib, /usr/libexec and their like, not an application's own folder there.
bool isDesktopsOwnProgram(const ProcessInfo& process, const ProcessInfo* parent);

// Whether a process is one of the desktop's portals (any desktop's flavour of
// xdg-desktop-portal, the document portal, the permission store): it and whatever it started
// to serve it (the document portal's fusermount3) are never offered.
bool isPortal(const ProcessInfo& process);

}  // namespace zt::host
