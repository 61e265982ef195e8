#pragma once

#include <QString>

#include "maintenance/maintenance_actions.h"
#include "platform/clipboard.h"
#include "platform/command_runner.h"
#include "platform/privileged_runner.h"
#include "platform/trash.h"

namespace zt::host {

// Where the Linux actions find their tools and system state; tests point it at fakes.
struct LinuxMaintenanceTools {
  QString resolvectl = locateSystemTool(QStringLiteral("resolvectl"));
  QString fcCache = locateSystemTool(QStringLiteral("fc-cache"));
  QString sysctl = locateSystemTool(QStringLiteral("sysctl"));
  QString ip = locateSystemTool(QStringLiteral("ip"));
  // systemd-resolved's varlink socket: present only while the resolver runs.
  QString resolvedSocket = QStringLiteral("/run/systemd/resolve/io.systemd.Resolve");
};

// The Linux form of the maintenance actions. Actions with an honest Linux equivalent run
// it (DNS flush through systemd-resolved, dropping the page cache, the font cache, the
// neighbour (ARP) table, the clipboard, the XDG Trash); the macOS-only ones (Spotlight,
// Launch Services, Dock, Mail) answer "notAvailable".
class LinuxMaintenanceActions final : public MaintenanceActions {
 public:
  LinuxMaintenanceActions(CommandRunner& runner, PrivilegedRunner& privileged, Clipboard& clipboard,
                          Trash& trash, LinuxMaintenanceTools tools = LinuxMaintenanceTools());
  QVariantMap run(const QString& actionId) override;

 private:
  QVariantMap flushDns();
  QVariantMap clearFontCache();
  QVariantMap emptyTrash();

  CommandRunner& runner_;
  PrivilegedRunner& privileged_;
  Clipboard& clipboard_;
  Trash& trash_;
  LinuxMaintenanceTools tools_;
};

}  // namespace zt::host
