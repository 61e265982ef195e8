#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::security {

// The fixes the check sets know by their exact English text, in matching order.
enum class AuditFixInstruction {
  sipEnable,
  passwordPolicy,
  guestDisable,
  ufwEnable,
  firewalldStart,
  firewallInstall,
  sshHarden,
  unattendedUpgrades,
  autoUpdatesInstall,
  luks,
  fail2banApt,
  fail2banDnf,
  fail2banZypper,
  fail2banPacman,
  fail2banStart,
  fail2banInstall,
  selinuxEnforce,
  apparmorEnforce,
  macEnable,
  rootLock,
  aptUpgrade,
  dnfSecurityUpgrade,
};

// The instruction whose fix text equals the trimmed text (case-sensitive), if any.
std::optional<AuditFixInstruction> auditFixInstructionOf(const QString& fixAction);
QString instructionText(const AppLocalizations& l, AuditFixInstruction instruction);

// A fix that is a link into the system's settings (the schemes of the macOS and Windows
// settings, in any case); anything else is text to show.
std::optional<QUrl> auditFixLink(const QString& fixAction);

// What the fix dialog shows: the instruction in the catalogue's language with the command
// to copy, or the fix text itself, untranslated and without command.
struct AuditFixSteps {
  std::optional<QString> command;
  QString text;
};
AuditFixSteps auditFixSteps(const AppLocalizations& l, const QString& fixAction);

}  // namespace zt::app::security
