#pragma once

#include <unistd.h>

#include <QDir>
#include <QString>
#include <chrono>
#include <functional>

#include "maintenance/maintenance_actions.h"
#include "platform/clipboard.h"
#include "platform/command_runner.h"
#include "platform/privileged_runner.h"

namespace zt::host {

// Where the Linux actions find their tools and system state; tests point it at fakes.
struct LinuxMaintenanceTools {
  QString resolvectl = locateSystemTool(QStringLiteral("resolvectl"));
  QString fcCache = locateSystemTool(QStringLiteral("fc-cache"));
  QString sysctl = locateSystemTool(QStringLiteral("sysctl"));
  QString ip = locateSystemTool(QStringLiteral("ip"));
  QString journalctl = locateSystemTool(QStringLiteral("journalctl"));
  QString fstrim = locateSystemTool(QStringLiteral("fstrim"));
  QString snap = locateSystemTool(QStringLiteral("snap"));
  // The package managers in the order they are tried; the first installed one cleans.
  QString aptGet = locateSystemTool(QStringLiteral("apt-get"));
  QString dnf = locateSystemTool(QStringLiteral("dnf"));
  QString zypper = locateSystemTool(QStringLiteral("zypper"));
  QString pacman = locateSystemTool(QStringLiteral("pacman"));
  // systemd-resolved's varlink socket: present only while the resolver runs.
  QString resolvedSocket = QStringLiteral("/run/systemd/resolve/io.systemd.Resolve");
  // The user's temporary folder ($TMPDIR when set, else /tmp) and the clock the one-day
  // age of its entries is measured on.
  QString tempFolder = QDir::tempPath();
  uid_t owner = ::getuid();
  std::function<std::chrono::system_clock::time_point()> now = &std::chrono::system_clock::now;
};

// The Linux form of the maintenance actions. Actions with an honest Linux equivalent run
// it (DNS flush through systemd-resolved, dropping the page cache, the font cache, the
// neighbour (ARP) table, the clipboard, the journal, TRIM, the package cache, old snap
// revisions, the user's stale temporary files); the macOS-only ones (Spotlight, Launch
// Services, Dock, Mail) answer "notAvailable", and so does the Trash: App has the core empty
// it, which knows every trash folder its moves fill and opens them without following a link.
// What needs root runs one fixed program with a fixed argument list through pkexec.
class LinuxMaintenanceActions final : public MaintenanceActions {
 public:
  LinuxMaintenanceActions(CommandRunner& runner, PrivilegedRunner& privileged, Clipboard& clipboard,
                          LinuxMaintenanceTools tools = LinuxMaintenanceTools());
  QVariantMap run(const QString& actionId) override;
  std::optional<QVariantMap> refusal(const QString& actionId) override;

 private:
  QVariantMap flushDns();
  QVariantMap clearFontCache();
  QVariantMap cleanPackageCache();
  QVariantMap removeOldSnaps();

  CommandRunner& runner_;
  PrivilegedRunner& privileged_;
  Clipboard& clipboard_;
  LinuxMaintenanceTools tools_;
};

}  // namespace zt::host
