#include "features/security/models/audit_fix.h"

#include <QRegularExpression>
#include <array>

#include "l10n/app_localizations.h"

namespace zt::app::security {

namespace {

using I = AuditFixInstruction;

struct FixRow {
  I instruction;
  const char* fixText;
  const char* command;  // nullptr: instruction without command
};

const char* const kGuestCommand =
    "Get-LocalUser | Where-Object { $_.SID -like '*-501' } | Disable-LocalUser";

const std::array<FixRow, 22>& fixRows() {
  static const std::array<FixRow, 22> kRows = {{
      {I::sipEnable, "Reboot into Recovery Mode (Cmd+R) and run 'csrutil enable' in Terminal",
       "csrutil enable"},
      {I::passwordPolicy,
       "Run in a Command Prompt as administrator: net accounts /minpwlen:12 /lockoutthreshold:10",
       "net accounts /minpwlen:12 /lockoutthreshold:10"},
      {I::guestDisable,
       "Run in PowerShell as administrator: Get-LocalUser | Where-Object { $_.SID -like '*-501' } "
       "| Disable-LocalUser",
       kGuestCommand},
      {I::ufwEnable, "Run: sudo ufw enable", "sudo ufw enable"},
      {I::firewalldStart, "Run: sudo systemctl start firewalld", "sudo systemctl start firewalld"},
      {I::firewallInstall, "Install and enable ufw or firewalld", nullptr},
      {I::sshHarden, "Edit /etc/ssh/sshd_config: set PermitRootLogin no, PasswordAuthentication no",
       "PermitRootLogin no\nPasswordAuthentication no"},
      {I::unattendedUpgrades, "Run: sudo dpkg-reconfigure unattended-upgrades",
       "sudo dpkg-reconfigure unattended-upgrades"},
      {I::autoUpdatesInstall,
       "Install and configure unattended-upgrades (Debian/Ubuntu) or dnf-automatic (Fedora)",
       nullptr},
      {I::luks, "Consider encrypting with LUKS during system installation", nullptr},
      {I::fail2banApt, "Run: sudo apt install fail2ban && sudo systemctl enable --now fail2ban",
       "sudo apt install fail2ban && sudo systemctl enable --now fail2ban"},
      {I::fail2banDnf, "Run: sudo dnf install fail2ban && sudo systemctl enable --now fail2ban",
       "sudo dnf install fail2ban && sudo systemctl enable --now fail2ban"},
      {I::fail2banZypper,
       "Run: sudo zypper install fail2ban && sudo systemctl enable --now fail2ban",
       "sudo zypper install fail2ban && sudo systemctl enable --now fail2ban"},
      {I::fail2banPacman, "Run: sudo pacman -S fail2ban && sudo systemctl enable --now fail2ban",
       "sudo pacman -S fail2ban && sudo systemctl enable --now fail2ban"},
      {I::fail2banStart, "Run: sudo systemctl enable --now fail2ban",
       "sudo systemctl enable --now fail2ban"},
      {I::fail2banInstall, "Install fail2ban for brute-force protection",
       "sudo systemctl enable --now fail2ban"},
      {I::selinuxEnforce, "Set SELinux to enforcing in /etc/selinux/config", "SELINUX=enforcing"},
      {I::apparmorEnforce, "Move AppArmor profiles to enforce mode (aa-enforce)", nullptr},
      {I::macEnable, "Consider enabling AppArmor or SELinux", nullptr},
      {I::rootLock, "Run: sudo passwd -l root", "sudo passwd -l root"},
      {I::aptUpgrade, "Run: sudo apt upgrade", "sudo apt upgrade"},
      {I::dnfSecurityUpgrade, "Run: sudo dnf upgrade --security", "sudo dnf upgrade --security"},
  }};
  return kRows;
}

}  // namespace

std::optional<AuditFixInstruction> auditFixInstructionOf(const QString& fixAction) {
  const QString trimmed = fixAction.trimmed();
  for (const FixRow& row : fixRows()) {
    if (trimmed == QString::fromUtf8(row.fixText)) return row.instruction;
  }
  return std::nullopt;
}

QString instructionText(const AppLocalizations& l, AuditFixInstruction instruction) {
  switch (instruction) {
    case I::sipEnable:
      return l.auditFix_sipEnable();
    case I::passwordPolicy:
      return l.auditFix_passwordPolicy();
    case I::guestDisable:
      return l.auditFix_guestDisable();
    case I::ufwEnable:
      return l.auditFix_ufwEnable();
    case I::firewalldStart:
      return l.auditFix_firewalldStart();
    case I::firewallInstall:
      return l.auditFix_firewallInstall();
    case I::sshHarden:
      return l.auditFix_sshHarden();
    case I::unattendedUpgrades:
      return l.auditFix_unattendedUpgrades();
    case I::autoUpdatesInstall:
      return l.auditFix_autoUpdatesInstall();
    case I::luks:
      return l.auditFix_luks();
    case I::fail2banApt:
    case I::fail2banDnf:
    case I::fail2banZypper:
    case I::fail2banPacman:
      return l.auditFix_fail2banEnable();
    case I::fail2banStart:
      return l.auditFix_fail2banStart();
    case I::fail2banInstall:
      return l.auditFix_fail2banInstall();
    case I::selinuxEnforce:
      return l.auditFix_selinuxEnforce();
    case I::apparmorEnforce:
      return l.auditFix_apparmorEnforce();
    case I::macEnable:
      return l.auditFix_macEnable();
    case I::rootLock:
      return l.auditFix_rootLock();
    case I::aptUpgrade:
      return l.auditFix_aptUpgrade();
    case I::dnfSecurityUpgrade:
      return l.auditFix_dnfSecurityUpgrade();
  }
  return {};
}

std::optional<QUrl> auditFixLink(const QString& fixAction) {
  const QUrl url(fixAction.trimmed(), QUrl::StrictMode);
  if (!url.isValid()) return std::nullopt;
  const QString scheme = url.scheme().toLower();
  if (scheme == u"x-apple.systempreferences" || scheme == u"ms-settings") return url;
  return std::nullopt;
}

namespace {

// The SSH server's fix that names where each setting was read: one step a line, "Edit <file>,
// line <n>: set <keyword> no", or "Edit <file>: add <keyword> no at its start" for a keyword
// set nowhere. The lines to copy are the settings.
std::optional<AuditFixSteps> sshSettingSteps(const AppLocalizations& l, const QString& fixAction) {
  static const QRegularExpression atLine(
      QStringLiteral("^Edit (/.+), line (\\d+): set ([A-Za-z]+) no$"));
  static const QRegularExpression atStart(
      QStringLiteral("^Edit (/.+): add ([A-Za-z]+) no at its start$"));
  QStringList texts{l.auditFix_sshSetWhereRead()};
  QStringList settings;
  for (const QString& step : fixAction.trimmed().split(u'\n')) {
    if (const QRegularExpressionMatch found = atLine.match(step); found.hasMatch()) {
      settings << found.captured(3) + QStringLiteral(" no");
      texts << l.auditFix_sshSettingAt(settings.last(), found.captured(1),
                                       found.captured(2).toInt());
    } else if (const QRegularExpressionMatch start = atStart.match(step); start.hasMatch()) {
      settings << start.captured(2) + QStringLiteral(" no");
      texts << l.auditFix_sshSettingNew(settings.last(), start.captured(1));
    } else {
      return std::nullopt;
    }
  }
  return AuditFixSteps{settings.join(u'\n'), texts.join(u'\n')};
}

}  // namespace

AuditFixSteps auditFixSteps(const AppLocalizations& l, const QString& fixAction) {
  if (std::optional<AuditFixSteps> ssh = sshSettingSteps(l, fixAction)) return *ssh;
  const std::optional<AuditFixInstruction> instruction = auditFixInstructionOf(fixAction);
  if (!instruction) return {std::nullopt, fixAction.trimmed()};
  const FixRow& row = fixRows()[static_cast<size_t>(*instruction)];
  std::optional<QString> command;
  if (row.command) command = QString::fromUtf8(row.command);
  return {command, instructionText(l, *instruction)};
}

}  // namespace zt::app::security
