#include "features/security/services/linux_security_service.h"

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>

#include "features/security/services/sshd_config_text.h"

namespace zt::app::security {

namespace {

const CheckIdentity kFirewall{QStringLiteral("linux_firewall"), QStringLiteral("Firewall"),
                              QStringLiteral("A firewall protects against unauthorized network "
                                             "connections"),
                              2};
const QString kSshId = QStringLiteral("ssh_config");
const QString kSshName = QStringLiteral("SSH Server");
const QString kSshPlainDescription = QStringLiteral("SSH server should be configured securely");
const CheckIdentity kSshHardened{
    kSshId, kSshName,
    QStringLiteral("SSH server should disable root login and prefer key-based auth"), 2};
const CheckIdentity kAutoUpdates{QStringLiteral("linux_auto_updates"),
                                 QStringLiteral("Automatic Updates"),
                                 QStringLiteral("Automatic security updates keep your system "
                                                "patched"),
                                 1};
const CheckIdentity kDiskEncryption{QStringLiteral("disk_encryption"),
                                    QStringLiteral("Disk Encryption"),
                                    QStringLiteral("Full-disk encryption protects your data if "
                                                   "your device is lost or stolen"),
                                    2};
const CheckIdentity kFail2ban{QStringLiteral("fail2ban"), QStringLiteral("Fail2ban"),
                              QStringLiteral("Fail2ban protects against brute-force attacks by "
                                             "banning suspicious IPs"),
                              1};
const CheckIdentity kMac{QStringLiteral("mac"), QStringLiteral("Mandatory Access Control"),
                         QStringLiteral("SELinux/AppArmor provides mandatory access controls "
                                        "beyond standard permissions"),
                         1};
const CheckIdentity kRootLogin{QStringLiteral("root_login"), QStringLiteral("Root Account"),
                               QStringLiteral("Direct root login should be disabled; use sudo "
                                              "instead"),
                               1};
const CheckIdentity kPendingUpdates{
    QStringLiteral("pending_updates"), QStringLiteral("Pending Security Updates"),
    QStringLiteral("Security updates should be installed promptly"), 1};

const QString kSshdConfig = QStringLiteral("/etc/ssh/sshd_config");
const QString kAutoUpgradesFile = QStringLiteral("/etc/apt/apt.conf.d/20auto-upgrades");
const QString kAptLists = QStringLiteral("/var/lib/apt/lists");
const QString kUnattendedUpgradeProgram = QStringLiteral("unattended-upgrade");
const QString kUfwConfig = QStringLiteral("/etc/ufw/ufw.conf");
const QString kAppArmorProfiles = QStringLiteral("/sys/kernel/security/apparmor/profiles");
const QString kPasswd = QStringLiteral("/etc/passwd");
const QString kInstallFail2ban = QStringLiteral("Install fail2ban for brute-force protection");
const QString kUpgradeApt = QStringLiteral("Run: sudo apt upgrade");
// dnf check-update: 0 nothing to update, 100 updates listed, anything else an error.
constexpr int kDnfUpdatesListed = 100;
// passwd's exit status when the user may not read another account's password status.
constexpr int kPasswdPermissionDenied = 1;
// Six or more pending security updates make the check a failure.
constexpr int kCriticalSecurityUpdates = 6;

CodedValue coded(const char* code, const char* text, QStringList args = {}) {
  return {QString::fromLatin1(code), std::move(args), QString::fromUtf8(text)};
}

AuditCheckData noAutoUpdateService() {
  return auditCheck(kAutoUpdates, 1,
                    coded("noAutoUpdateService", "No automatic update service detected"),
                    QStringLiteral("Install and configure unattended-upgrades (Debian/Ubuntu) "
                                   "or dnf-automatic (Fedora)"));
}

// A record without description, as the checks give when their source could not be read.
AuditCheckData fallbackCheck(const CheckIdentity& identity) {
  return unreadableCheck({identity.id, identity.name, QString(), identity.severity});
}

// A probe that exists but could not give its answer.
bool unreadable(const ProbeResult& probe) {
  return probe.outcome != ProbeResult::Outcome::missing && !probe.usable();
}

// A keyword's value with the line it was read from.
struct SshSetting {
  QString value;
  SshdConfigLine line;
};

// The first value of an sshd_config keyword as the server reads it: the keyword in any case
// after leading blanks, then blanks or "=" (with blanks around it), then the value, quoted or
// not. None when no line sets it.
std::optional<SshSetting> sshSetting(const QList<SshdConfigLine>& lines, const QString& keyword) {
  const QRegularExpression pattern(
      QStringLiteral("^[ \\t]*%1(?:[ \\t]*=[ \\t]*|[ \\t]+)\"?([^\\s\"]+)").arg(keyword),
      QRegularExpression::CaseInsensitiveOption);
  for (const SshdConfigLine& line : lines) {
    const QRegularExpressionMatch match = pattern.match(line.text);
    if (match.hasMatch()) return SshSetting{match.captured(1), line};
  }
  return std::nullopt;
}

// The server reads "yes" in any case.
bool sshYes(const std::optional<SshSetting>& setting) {
  return setting && setting->value.compare(u"yes", Qt::CaseInsensitive) == 0;
}

// Where to set `keyword` to no: the line the server read its value from, which a line added
// anywhere else could not change (the first value read wins); for a keyword set nowhere, the
// start of the main file, before any Include or Match.
QString sshFixStep(const QString& keyword, const std::optional<SshSetting>& setting,
                   const QString& mainFile) {
  if (!setting) return QStringLiteral("Edit %1: add %2 no at its start").arg(mainFile, keyword);
  return QStringLiteral("Edit %1, line %2: set %3 no")
      .arg(setting->line.file)
      .arg(setting->line.number)
      .arg(keyword);
}

QList<SshdConfigLine> unplacedLines(const QString& text) {
  QList<SshdConfigLine> lines;
  for (const QString& line : text.split(u'\n')) lines.append({line, QString(), 0});
  return lines;
}

qsizetype linesContaining(const QString& text, const QString& needle) {
  qsizetype count = 0;
  for (const QStringView line : QStringView(text).split(u'\n')) {
    if (line.contains(needle, Qt::CaseInsensitive)) ++count;
  }
  return count;
}

// The rules of an `iptables -L -n` listing: every line but the chain titles ("Chain INPUT
// (policy ACCEPT)") and the column headers under them.
qsizetype iptablesRuleCount(const QString& listing) {
  qsizetype rules = 0;
  for (const QStringView raw : QStringView(listing).split(u'\n')) {
    const QStringView line = raw.trimmed();
    if (line.isEmpty() || line.startsWith(u"Chain ") || line.startsWith(u"target ")) continue;
    ++rules;
  }
  return rules;
}

// The rules of an `nft list ruleset` listing: the statements inside chains, without a base
// chain's own "type ... hook ..." line. Sets, maps and their elements are no rules.
qsizetype nftRuleCount(const QString& ruleset) {
  qsizetype rules = 0;
  QList<bool> blocks;  // per open block: whether it is a chain
  for (const QStringView raw : QStringView(ruleset).split(u'\n')) {
    const QStringView line = raw.trimmed();
    const bool inChain = !blocks.isEmpty() && blocks.last();
    if (line == u"}") {
      if (!blocks.isEmpty()) blocks.removeLast();
      continue;
    }
    if (line.endsWith(u'{')) {
      // A rule whose set continues on the next lines is still a rule of its chain.
      if (inChain) ++rules;
      blocks.append(line.startsWith(u"chain "));
      continue;
    }
    if (!inChain || line.isEmpty() || line.startsWith(u'#') || line.startsWith(u"type ") ||
        line.startsWith(u"policy ") || line.startsWith(u"comment ")) {
      continue;
    }
    ++rules;
  }
  return rules;
}

// Whether a NAME,TYPE,FSTYPE listing holds a file system type on any line (an empty column
// leaves a line of two fields).
bool namesFileSystemTypes(const QString& listing) {
  for (const QStringView line : QStringView(listing).split(u'\n')) {
    if (line.trimmed().split(u' ', Qt::SkipEmptyParts).size() >= 3) return true;
  }
  return false;
}

// The apt settings that decide automatic updates, as apt itself merges every file of
// apt.conf.d: "apt-config shell" prints one NAME='value' line per setting that is set.
const QStringList kAptPeriodicQuery{QStringLiteral("shell"),
                                    QStringLiteral("Enable"),
                                    QStringLiteral("APT::Periodic::Enable"),
                                    QStringLiteral("UnattendedUpgrade"),
                                    QStringLiteral("APT::Periodic::Unattended-Upgrade"),
                                    QStringLiteral("UpdateLists"),
                                    QStringLiteral("APT::Periodic::Update-Package-Lists")};

QHash<QString, QString> aptShellValues(const QString& output) {
  static const QRegularExpression line(QStringLiteral("^(\\w+)='(.*)'$"),
                                       QRegularExpression::MultilineOption);
  QHash<QString, QString> values;
  for (auto found = line.globalMatch(output); found.hasNext();) {
    const QRegularExpressionMatch match = found.next();
    values.insert(match.captured(1), match.captured(2).trimmed());
  }
  return values;
}

// An apt periodic interval switched on: "always", or a number of days (a unit may follow)
// above 0.
bool aptIntervalOn(const QString& value) {
  if (value == u"always") return true;
  static const QRegularExpression number(QStringLiteral("^(\\d+)"));
  const QRegularExpressionMatch match = number.match(value);
  return match.hasMatch() && match.captured(1).toULongLong() > 0;
}

// Whether ufw.conf switches ufw on (ENABLED=yes) or off; absent when it cannot be read or
// does not say. The file is shell text: the last assignment holds.
std::optional<bool> ufwEnabled(const std::optional<QString>& config) {
  if (!config) return std::nullopt;
  static const QRegularExpression line(
      QStringLiteral("^[ \\t]*ENABLED=([\"']?)(\\w*)\\1[ \\t]*(?:#.*)?$"),
      QRegularExpression::MultilineOption);
  std::optional<bool> enabled;
  for (auto found = line.globalMatch(*config); found.hasNext();) {
    enabled = found.next().captured(2) == u"yes";
  }
  return enabled;
}

}  // namespace

LinuxSecurityService::LinuxSecurityService(ProbeRunner& runner, SystemFiles files)
    : runner_(runner), files_(std::move(files)) {}

QFuture<SecurityAuditData> LinuxSecurityService::runAudit() { return audit().future(); }

LoopTask<SecurityAuditData> LinuxSecurityService::audit() {
  // All eight start at once; their records keep this order whatever order they end in.
  const QList<QFuture<AuditCheckData>> running = {
      checkFirewall().future(),    checkSshConfig().future(),
      checkAutoUpdates().future(), checkDiskEncryption().future(),
      checkFail2ban().future(),    checkMandatoryAccessControl().future(),
      checkRootLogin().future(),   checkPendingUpdates().future(),
  };
  QList<AuditCheckData> checks;
  for (const QFuture<AuditCheckData>& check : running) {
    QFuture<AuditCheckData> waiting = check;
    checks.append(co_await awaitFuture(waiting));
  }
  co_return scoredAudit(checks);
}

LoopTask<AuditCheckData> LinuxSecurityService::checkFirewall() {
  const auto ufwActive = [] { return auditCheck(kFirewall, 0, coded("ufwActive", "UFW active")); };
  const auto ufwInactive = [] {
    return auditCheck(kFirewall, 2, coded("ufwInactive", "UFW inactive"),
                      QStringLiteral("Run: sudo ufw enable"));
  };
  QFuture<ProbeResult> ufwRun = runner_.run(QStringLiteral("ufw"), {QStringLiteral("status")});
  const ProbeResult ufw = co_await awaitFuture(ufwRun);
  if (ufw.usable()) {
    if (ufw.output.toLower().contains(QStringLiteral("status: active"))) co_return ufwActive();
    co_return ufwInactive();
  }
  if (unreadable(ufw)) {
    // "ufw status" needs root. Whether ufw starts its rules is in files anyone may read: its
    // own switch, and whether its service starts with the system.
    const std::optional<bool> enabled = ufwEnabled(files_.read(kUfwConfig));
    if (enabled == false) co_return ufwInactive();
    if (enabled == true) {
      QFuture<ProbeResult> serviceRun = runner_.run(
          QStringLiteral("systemctl"), {QStringLiteral("is-enabled"), QStringLiteral("ufw")});
      const ProbeResult service = co_await awaitFuture(serviceRun);
      if (service.usable() && service.output.trimmed() == u"enabled") co_return ufwActive();
    }
  }
  QFuture<ProbeResult> firewalldRun =
      runner_.run(QStringLiteral("firewall-cmd"), {QStringLiteral("--state")});
  const ProbeResult firewalld = co_await awaitFuture(firewalldRun);
  // firewall-cmd answers "not running" with exit code 252: an answer as clear as "running".
  const QString firewalldState = firewalld.output.trimmed().toLower();
  if (firewalld.usable() ||
      (firewalld.finished() && firewalldState == QStringLiteral("not running"))) {
    if (firewalldState == QStringLiteral("running")) {
      co_return auditCheck(kFirewall, 0, coded("firewalldRunning", "firewalld running"));
    }
    co_return auditCheck(kFirewall, 2, coded("firewalldNotRunning", "firewalld not running"),
                         QStringLiteral("Run: sudo systemctl start firewalld"));
  }
  QFuture<ProbeResult> iptablesRun =
      runner_.run(QStringLiteral("iptables"), {QStringLiteral("-L"), QStringLiteral("-n")});
  const ProbeResult iptables = co_await awaitFuture(iptablesRun);
  if (iptables.usable() && iptablesRuleCount(iptables.output) > 0) {
    co_return auditCheck(kFirewall, 0, coded("iptablesRules", "iptables rules configured"));
  }
  // Rules written with nft directly do not show in the iptables listing.
  QFuture<ProbeResult> nftRun =
      runner_.run(QStringLiteral("nft"), {QStringLiteral("list"), QStringLiteral("ruleset")});
  const ProbeResult nft = co_await awaitFuture(nftRun);
  if (nft.usable() && nftRuleCount(nft.output) > 0) {
    co_return auditCheck(kFirewall, 0, coded("nftablesRules", "nftables rules configured"));
  }
  // Only a clear answer says there is no firewall: a firewall tool that is installed but
  // would not answer (not allowed, out of time) leaves the question open.
  const bool listingRead = iptables.usable() || nft.usable();
  if (unreadable(iptables) || unreadable(nft) ||
      (!listingRead && (unreadable(ufw) || unreadable(firewalld)))) {
    co_return unreadableCheck(kFirewall);
  }
  co_return auditCheck(kFirewall, 1, coded("noFirewall", "No firewall detected"),
                       QStringLiteral("Install and enable ufw or firewalld"));
}

CheckValue LinuxSecurityService::sshConfigValue(const QString& text) {
  return sshConfigValue(unplacedLines(text));
}

CheckValue LinuxSecurityService::sshConfigValue(const QList<SshdConfigLine>& lines) {
  const bool rootLogin = sshYes(sshSetting(lines, QStringLiteral("PermitRootLogin")));
  const std::optional<SshSetting> password =
      sshSetting(lines, QStringLiteral("PasswordAuthentication"));
  const bool passwordAuth = !password || sshYes(password);
  if (rootLogin && passwordAuth) {
    return {2, coded("sshRootLoginAndPasswordAuth", "Root login permitted, Password auth enabled")};
  }
  if (rootLogin) return {2, coded("sshRootLogin", "Root login permitted")};
  if (passwordAuth) return {1, coded("sshPasswordAuth", "Password auth enabled")};
  return {0, coded("sshSecure", "Secure configuration")};
}

LoopTask<AuditCheckData> LinuxSecurityService::checkSshConfig() {
  if (!files_.exists(kSshdConfig)) {
    co_return auditCheck({kSshId, kSshName, kSshPlainDescription, 1}, 0,
                         coded("sshNotInstalled", "SSH server not installed"));
  }
  const std::optional<QList<SshdConfigLine>> lines = sshdConfigLines(files_, kSshdConfig);
  if (!lines) co_return unreadableCheck({kSshId, kSshName, kSshPlainDescription, 2});
  const CheckValue value = sshConfigValue(*lines);
  std::optional<QString> fix;
  if (value.status != 0) {
    // One step for each setting to change, naming the file and line the server took it from.
    const QString rootKey = QStringLiteral("PermitRootLogin");
    const QString passwordKey = QStringLiteral("PasswordAuthentication");
    const std::optional<SshSetting> root = sshSetting(*lines, rootKey);
    const std::optional<SshSetting> password = sshSetting(*lines, passwordKey);
    QStringList steps;
    if (sshYes(root)) steps << sshFixStep(rootKey, root, kSshdConfig);
    if (!password || sshYes(password)) steps << sshFixStep(passwordKey, password, kSshdConfig);
    fix = steps.join(u'\n');
  }
  co_return auditCheck(kSshHardened, value.status, value.value, fix);
}

bool LinuxSecurityService::installed(const QString& program) const {
  for (const QString& folder : ProcessProbeRunner::systemFolders()) {
    if (files_.exists(folder + u'/' + program)) return true;
  }
  return false;
}

LoopTask<AuditCheckData> LinuxSecurityService::checkAutoUpdates() {
  // Any file of apt.conf.d may switch unattended upgrades on, and a later one off again: apt
  // says what holds.
  QFuture<ProbeResult> aptRun = runner_.run(QStringLiteral("apt-config"), kAptPeriodicQuery);
  const ProbeResult apt = co_await awaitFuture(aptRun);
  if (apt.usable()) {
    // Settings left behind by a removed unattended-upgrades (its configuration files stay
    // until a purge) run nothing: apt's daily job skips the step without the program.
    if (!installed(kUnattendedUpgradeProgram)) co_return noAutoUpdateService();
    const QHash<QString, QString> settings = aptShellValues(apt.output);
    const bool periodic = settings.value(QStringLiteral("Enable")) != u"0";
    if (periodic && aptIntervalOn(settings.value(QStringLiteral("UnattendedUpgrade")))) {
      co_return auditCheck(kAutoUpdates, 0,
                           coded("unattendedUpgrades", "Unattended-upgrades enabled"));
    }
    // Refreshing the package lists alone installs nothing.
    if (!settings.isEmpty() || files_.exists(kAutoUpgradesFile)) {
      co_return auditCheck(kAutoUpdates, 1,
                           coded("autoUpdatesPartial", "Auto-updates not fully configured"),
                           QStringLiteral("Run: sudo dpkg-reconfigure unattended-upgrades"));
    }
    co_return noAutoUpdateService();
  }
  // apt is there but could not read its configuration.
  if (unreadable(apt)) co_return unreadableCheck(kAutoUpdates);
  QFuture<ProbeResult> timerRun =
      runner_.run(QStringLiteral("systemctl"),
                  {QStringLiteral("is-active"), QStringLiteral("dnf-automatic.timer")});
  const ProbeResult timer = co_await awaitFuture(timerRun);
  if (timer.usable()) {
    co_return auditCheck(kAutoUpdates, 0, coded("dnfAutomatic", "dnf-automatic active"));
  }
  if (!timer.finished()) co_return unreadableCheck(kAutoUpdates);
  co_return noAutoUpdateService();
}

LoopTask<AuditCheckData> LinuxSecurityService::checkDiskEncryption() {
  QFuture<ProbeResult> lsblkRun = runner_.run(
      QStringLiteral("lsblk"),
      {QStringLiteral("-o"), QStringLiteral("NAME,TYPE,FSTYPE"), QStringLiteral("--noheadings")});
  const ProbeResult lsblk = co_await awaitFuture(lsblkRun);
  // Without any file system type (lsblk reads them from udev, which a container or a
  // restricted session may not have) the listing cannot say what is encrypted.
  if (!lsblk.usable() || !namesFileSystemTypes(lsblk.output)) {
    co_return fallbackCheck(kDiskEncryption);
  }
  if (lsblk.output.toLower().contains(QStringLiteral("crypto_luks"))) {
    co_return auditCheck(kDiskEncryption, 0, coded("luksDetected", "LUKS encryption detected"));
  }
  co_return auditCheck(kDiskEncryption, 2,
                       coded("noEncryptedPartitions", "No encrypted partitions"),
                       QStringLiteral("Consider encrypting with LUKS during system installation"));
}

std::optional<LinuxPackageManager> LinuxSecurityService::packageManager(
    const std::function<bool(const QString&)>& exists) {
  static const std::pair<LinuxPackageManager, const char*> kManagers[] = {
      {LinuxPackageManager::apt, "/usr/bin/apt-get"},
      {LinuxPackageManager::dnf, "/usr/bin/dnf"},
      {LinuxPackageManager::zypper, "/usr/bin/zypper"},
      {LinuxPackageManager::pacman, "/usr/bin/pacman"},
  };
  for (const auto& [manager, path] : kManagers) {
    if (exists(QString::fromLatin1(path))) return manager;
  }
  return std::nullopt;
}

QString LinuxSecurityService::fail2banFix(bool installed,
                                          std::optional<LinuxPackageManager> manager) {
  if (installed) return QStringLiteral("Run: sudo systemctl enable --now fail2ban");
  if (!manager) return kInstallFail2ban;
  switch (*manager) {
    case LinuxPackageManager::apt:
      return QStringLiteral(
          "Run: sudo apt install fail2ban && sudo systemctl enable --now fail2ban");
    case LinuxPackageManager::dnf:
      return QStringLiteral(
          "Run: sudo dnf install fail2ban && sudo systemctl enable --now fail2ban");
    case LinuxPackageManager::zypper:
      return QStringLiteral(
          "Run: sudo zypper install fail2ban && sudo systemctl enable --now fail2ban");
    case LinuxPackageManager::pacman:
      return QStringLiteral("Run: sudo pacman -S fail2ban && sudo systemctl enable --now fail2ban");
  }
  return kInstallFail2ban;
}

LoopTask<AuditCheckData> LinuxSecurityService::checkFail2ban() {
  QFuture<ProbeResult> serviceRun = runner_.run(
      QStringLiteral("systemctl"), {QStringLiteral("is-active"), QStringLiteral("fail2ban")});
  const ProbeResult service = co_await awaitFuture(serviceRun);
  const bool active = service.usable() && service.output.trimmed() == u"active";
  if (active) co_return auditCheck(kFail2ban, 0, coded("active", "Active"));
  const auto exists = [this](const QString& path) { return files_.exists(path); };
  const bool installed = exists(QStringLiteral("/usr/bin/fail2ban-client")) ||
                         exists(QStringLiteral("/usr/sbin/fail2ban-client"));
  // Installed, but whether it runs could not be asked.
  if (installed && !service.finished()) co_return unreadableCheck(kFail2ban);
  const QString fix = fail2banFix(installed, packageManager(exists));
  if (installed) co_return auditCheck(kFail2ban, 1, coded("notRunning", "Not Running"), fix);
  co_return auditCheck(kFail2ban, 1, coded("notInstalled", "Not installed"), fix);
}

LoopTask<AuditCheckData> LinuxSecurityService::checkMandatoryAccessControl() {
  QFuture<ProbeResult> selinuxRun = runner_.run(QStringLiteral("getenforce"), {});
  const ProbeResult selinux = co_await awaitFuture(selinuxRun);
  if (selinux.usable()) {
    const QString mode = selinux.output.trimmed();
    const CodedValue value{
        QStringLiteral("selinuxMode"), {mode}, QStringLiteral("SELinux: ") + mode};
    if (mode.toLower() == u"enforcing") co_return auditCheck(kMac, 0, value);
    co_return auditCheck(kMac, 1, value,
                         QStringLiteral("Set SELinux to enforcing in /etc/selinux/config"));
  }
  if (files_.exists(kAppArmorProfiles)) {
    const std::optional<QString> profiles = files_.read(kAppArmorProfiles);
    // The list is readable by root only on most systems: not allowed is not "no profiles".
    if (!profiles) co_return unreadableCheck(kMac);
    const qsizetype enforce = linesContaining(*profiles, QStringLiteral("(enforce)"));
    const qsizetype complain = linesContaining(*profiles, QStringLiteral("(complain)"));
    if (enforce + complain > 0) {
      const QString e = QString::number(enforce);
      const QString c = QString::number(complain);
      const CodedValue value{QStringLiteral("apparmorProfiles"),
                             {e, c},
                             QStringLiteral("AppArmor: %1 enforce, %2 complain").arg(e, c)};
      if (enforce >= 1) co_return auditCheck(kMac, 0, value);
      co_return auditCheck(kMac, 1, value,
                           QStringLiteral("Move AppArmor profiles to enforce mode (aa-enforce)"));
    }
  }
  if (unreadable(selinux)) co_return unreadableCheck(kMac);
  co_return auditCheck(kMac, 1, coded("noMac", "No MAC system detected"),
                       QStringLiteral("Consider enabling AppArmor or SELinux"));
}

LoopTask<AuditCheckData> LinuxSecurityService::checkRootLogin() {
  const std::optional<QString> passwd = files_.read(kPasswd);
  if (!passwd) co_return fallbackCheck(kRootLogin);
  QString rootLine;
  for (const QString& line : passwd->split(u'\n')) {
    if (line.startsWith(QStringLiteral("root:"))) {
      rootLine = line;
      break;
    }
  }
  const QString shell = rootLine.trimmed();
  const bool shellLocked =
      shell.endsWith(QStringLiteral("/nologin")) || shell.endsWith(QStringLiteral("/false"));
  const auto restricted = [] {
    return auditCheck(kRootLogin, 0, coded("rootLoginRestricted", "Root login restricted"));
  };
  if (shellLocked) co_return restricted();
  QFuture<ProbeResult> statusRun =
      runner_.run(QStringLiteral("passwd"), {QStringLiteral("-S"), QStringLiteral("root")});
  const ProbeResult status = co_await awaitFuture(statusRun);
  // passwd answers 1 (permission denied) to a user who is not root: the check exists but
  // needs administrator rights. Any other failure leaves it unavailable.
  if (status.finished() && status.exitCode == kPasswdPermissionDenied) {
    co_return auditCheck(kRootLogin, 1,
                         coded("needsAdministrator", "Needs administrator rights to check"));
  }
  if (!status.usable()) co_return fallbackCheck(kRootLogin);
  if (status.output.contains(QStringLiteral(" L "))) co_return restricted();
  co_return auditCheck(kRootLogin, 1, coded("rootLoginPossible", "Root login may be possible"),
                       QStringLiteral("Run: sudo passwd -l root"));
}

CodedValue LinuxSecurityService::pendingUpdatesValue(int count, bool security) {
  const QString n = QString::number(count);
  const QString plural = count == 1 ? QString() : QStringLiteral("s");
  if (count == 0) return coded("upToDate", "System up to date");
  if (security) {
    return {QStringLiteral("securityUpdatesAvailable"),
            {n},
            QStringLiteral("%1 security update%2 available").arg(n, plural)};
  }
  return {QStringLiteral("updatesAvailable"),
          {n},
          QStringLiteral("%1 update%2 available").arg(n, plural)};
}

CodedValue LinuxSecurityService::pendingUpdatesValue(int count, std::optional<int> listsAgeDays) {
  const CodedValue counted = pendingUpdatesValue(count, true);
  if (!listsAgeDays) return counted;
  const QString days = QString::number(*listsAgeDays);
  const QString age = *listsAgeDays == 0
                          ? QStringLiteral("package lists from today")
                          : QStringLiteral("package lists %1 day%2 old")
                                .arg(days, *listsAgeDays == 1 ? QString() : QStringLiteral("s"));
  const QString text = counted.text + QStringLiteral(" (") + age + u')';
  const bool today = *listsAgeDays == 0;
  if (count == 0) {
    if (today) return {QStringLiteral("upToDateListsToday"), {}, text};
    return {QStringLiteral("upToDateListsAge"), {days}, text};
  }
  const QString n = QString::number(count);
  if (today) return {QStringLiteral("securityUpdatesListsToday"), {n}, text};
  return {QStringLiteral("securityUpdatesListsAge"), {n, days}, text};
}

std::optional<int> LinuxSecurityService::aptListsAgeDays() const {
  // apt's package lists: each source's Release (or InRelease) and Packages files, rewritten
  // whenever "apt update" fetched them anew.
  std::optional<QDateTime> newest;
  for (const QString& name : files_.entries(kAptLists)) {
    if (!name.contains(QLatin1String("_Packages")) && !name.endsWith(QLatin1String("Release")))
      continue;
    const std::optional<QDateTime> modified = files_.modified(kAptLists + u'/' + name);
    if (modified && (!newest || *modified > *newest)) newest = modified;
  }
  if (!newest) return std::nullopt;
  const qint64 seconds = newest->secsTo(QDateTime::currentDateTimeUtc());
  return static_cast<int>(std::max<qint64>(seconds, 0) / (24 * 60 * 60));
}

LoopTask<AuditCheckData> LinuxSecurityService::checkPendingUpdates() {
  QFuture<ProbeResult> aptRun =
      runner_.run(QStringLiteral("apt"), {QStringLiteral("list"), QStringLiteral("--upgradable")});
  const ProbeResult apt = co_await awaitFuture(aptRun);
  if (apt.usable()) {
    const int count = static_cast<int>(linesContaining(apt.output, QStringLiteral("security")));
    // apt counts from the package lists it holds, however old they are: say how old.
    const CodedValue value = pendingUpdatesValue(count, aptListsAgeDays());
    if (count == 0) co_return auditCheck(kPendingUpdates, 0, value);
    const bool critical = count >= kCriticalSecurityUpdates;
    CheckIdentity identity = kPendingUpdates;
    identity.severity = critical ? 2 : 1;
    co_return auditCheck(identity, critical ? 2 : 1, value, kUpgradeApt);
  }
  QFuture<ProbeResult> dnfRun = runner_.run(
      QStringLiteral("dnf"), {QStringLiteral("check-update"), QStringLiteral("--security")});
  const ProbeResult dnf = co_await awaitFuture(dnfRun);
  if (!dnf.finished() || (dnf.exitCode != 0 && dnf.exitCode != kDnfUpdatesListed)) {
    co_return fallbackCheck(kPendingUpdates);
  }
  const int count =
      dnf.exitCode == 0 ? 0 : static_cast<int>(linesContaining(dnf.output, QStringLiteral(".")));
  const CodedValue value = pendingUpdatesValue(count, false);
  if (count == 0) co_return auditCheck(kPendingUpdates, 0, value);
  co_return auditCheck(kPendingUpdates, 1, value,
                       QStringLiteral("Run: sudo dnf upgrade --security"));
}

}  // namespace zt::app::security
