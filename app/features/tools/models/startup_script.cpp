#include "features/tools/models/startup_script.h"

#include <QRegularExpression>

#include "l10n/app_localizations.h"

namespace zt::app::tools {
namespace {

constexpr int kPreviewLines = 30;
// The core's startup-item kinds on Linux: the user's and the system's autostart entries, and
// the systemd user services.
constexpr quint8 kSystemdUserKind = 3;
const QString kRunsPrefix = QStringLiteral("Runs: ");

QRegularExpression defaultsKeyPattern(const QString& key, const QString& rest) {
  return QRegularExpression(QStringLiteral("\\b") + QRegularExpression::escape(key) + rest,
                            QRegularExpression::MultilineOption);
}

}  // namespace

QString scriptSourceLabel(ScriptSource source, const AppLocalizations& l10n) {
  switch (source) {
    case ScriptSource::userAgent:
      return l10n.toolStartup_sourceUserAgents();
    case ScriptSource::systemAgent:
      return l10n.toolStartup_sourceSystemAgents();
    case ScriptSource::systemDaemon:
      return l10n.toolStartup_sourceSystemDaemons();
    case ScriptSource::windowsStartupFolder:
      return l10n.toolStartup_sourceStartupFolder();
    case ScriptSource::windowsRegistryHKCU:
      return l10n.toolStartup_sourceRegistryUser();
    case ScriptSource::windowsRegistryHKLM:
      return l10n.toolStartup_sourceRegistryAll();
    case ScriptSource::linuxAutostart:
      return l10n.toolStartup_sourceAutostart();
    case ScriptSource::linuxSystemdUser:
      break;
  }
  return l10n.toolStartup_sourceSystemdUser();
}

QString scriptSourceLocation(ScriptSource source) {
  switch (source) {
    case ScriptSource::userAgent:
      return QStringLiteral("~/Library/LaunchAgents");
    case ScriptSource::systemAgent:
      return QStringLiteral("/Library/LaunchAgents");
    case ScriptSource::systemDaemon:
      return QStringLiteral("/Library/LaunchDaemons");
    case ScriptSource::windowsStartupFolder:
      return QStringLiteral("shell:startup");
    case ScriptSource::windowsRegistryHKCU:
      return QStringLiteral("HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");
    case ScriptSource::windowsRegistryHKLM:
      return QStringLiteral("HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");
    case ScriptSource::linuxAutostart:
      return QStringLiteral("~/.config/autostart, /etc/xdg/autostart");
    case ScriptSource::linuxSystemdUser:
      break;
  }
  return QStringLiteral("systemctl --user");
}

QString scriptFilterLabel(ScriptFilterSource filter, const AppLocalizations& l10n) {
  switch (filter) {
    case ScriptFilterSource::all:
      return l10n.toolStartup_filterAll();
    case ScriptFilterSource::userAgent:
      return l10n.toolStartup_filterUserAgents();
    case ScriptFilterSource::systemAgent:
      return l10n.toolStartup_filterSystemAgents();
    case ScriptFilterSource::systemDaemon:
      return QStringLiteral("Daemons");
    case ScriptFilterSource::startupFolder:
      return l10n.toolStartup_sourceStartupFolder();
    case ScriptFilterSource::registry:
      return l10n.toolStartup_filterRegistry();
    case ScriptFilterSource::autostart:
      return l10n.toolStartup_sourceAutostart();
    case ScriptFilterSource::systemd:
      break;
  }
  return QStringLiteral("Systemd");
}

bool scriptFilterKeeps(ScriptFilterSource filter, ScriptSource source) {
  switch (filter) {
    case ScriptFilterSource::all:
      return true;
    case ScriptFilterSource::userAgent:
      return source == ScriptSource::userAgent;
    case ScriptFilterSource::systemAgent:
      return source == ScriptSource::systemAgent;
    case ScriptFilterSource::systemDaemon:
      return source == ScriptSource::systemDaemon;
    case ScriptFilterSource::startupFolder:
      return source == ScriptSource::windowsStartupFolder;
    case ScriptFilterSource::registry:
      return source == ScriptSource::windowsRegistryHKCU ||
             source == ScriptSource::windowsRegistryHKLM;
    case ScriptFilterSource::autostart:
      return source == ScriptSource::linuxAutostart;
    case ScriptFilterSource::systemd:
      return source == ScriptSource::linuxSystemdUser;
  }
  return false;
}

bool StartupScript::canToggle() const {
  switch (source) {
    case ScriptSource::userAgent:
      return !isApple();
    case ScriptSource::linuxAutostart:
    case ScriptSource::linuxSystemdUser:
      return true;
    default:
      return false;
  }
}

std::optional<QString> defaultsString(const QString& output, const QString& key) {
  const QRegularExpressionMatch match =
      defaultsKeyPattern(key, QStringLiteral("\\s*=\\s*\"?([^\";]+)\"?\\s*;")).match(output);
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1).trimmed();
}

bool defaultsBool(const QString& output, const QString& key) {
  const QRegularExpressionMatch match =
      defaultsKeyPattern(key, QStringLiteral("\\s*=\\s*(\\w+)\\s*;")).match(output);
  if (!match.hasMatch()) return false;
  const QString value = match.captured(1).toLower();
  return value == QLatin1String("1") || value == QLatin1String("true") ||
         value == QLatin1String("yes");
}

std::optional<qint64> defaultsStartInterval(const QString& output) {
  static const QRegularExpression kInterval(QStringLiteral("\\bStartInterval\\s*=\\s*(\\d+)\\s*;"),
                                            QRegularExpression::MultilineOption);
  const QRegularExpressionMatch match = kInterval.match(output);
  if (!match.hasMatch()) return std::nullopt;
  bool ok = false;
  const qint64 seconds = match.captured(1).toLongLong(&ok);
  if (!ok) return std::nullopt;
  return seconds;
}

QStringList defaultsProgramArguments(const QString& output) {
  static const QRegularExpression kList(QStringLiteral("ProgramArguments\\s*=\\s*\\(([^)]*?)\\)"),
                                        QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression kItem(QStringLiteral("\"([^\"]*?)\"|(\\S[^,\\n]*\\S)"));
  static const QRegularExpression kTrailer(QStringLiteral("[,;]\\s*$"));
  QStringList arguments;
  const QRegularExpressionMatch list = kList.match(output);
  if (!list.hasMatch()) return arguments;
  QRegularExpressionMatchIterator items = kItem.globalMatch(list.captured(1));
  while (items.hasNext()) {
    const QRegularExpressionMatch item = items.next();
    QString candidate =
        (item.capturedStart(1) >= 0 ? item.captured(1) : item.captured(2)).trimmed();
    if (candidate.isEmpty()) continue;
    candidate = candidate.remove(kTrailer).trimmed();
    if (!candidate.isEmpty()) arguments << candidate;
  }
  return arguments;
}

std::optional<StartupScript> scriptFromDefaults(const QString& output, const QString& path,
                                                ScriptSource source) {
  const std::optional<QString> label = defaultsString(output, QStringLiteral("Label"));
  if (!label) return std::nullopt;
  StartupScript script;
  script.label = *label;
  script.path = path;
  script.source = source;
  script.programArguments = defaultsProgramArguments(output);
  if (script.programArguments.isEmpty()) {
    if (const std::optional<QString> program = defaultsString(output, QStringLiteral("Program"))) {
      script.programArguments << *program;
    }
  }
  script.runAtLoad = defaultsBool(output, QStringLiteral("RunAtLoad"));
  script.keepAlive = defaultsBool(output, QStringLiteral("KeepAlive"));
  script.disabled = defaultsBool(output, QStringLiteral("Disabled"));
  script.startInterval = defaultsStartInterval(output);
  script.hasCalendarInterval = output.contains(QLatin1String("StartCalendarInterval"));
  return script;
}

FilePreview filePreview(const QString& text) {
  const QStringList pieces = text.split(QLatin1Char('\n'));
  FilePreview preview;
  preview.text = pieces.mid(0, kPreviewLines).join(QLatin1Char('\n'));
  preview.moreLines = pieces.size() > kPreviewLines ? int(pieces.size() - kPreviewLines) : 0;
  return preview;
}

StartupScript scriptFromStartupItem(const StartupItemData& item) {
  StartupScript script;
  const bool unit = item.kind() == kSystemdUserKind;
  script.label = unit ? item.id() : item.name();
  script.path = item.path();
  script.source = unit ? ScriptSource::linuxSystemdUser : ScriptSource::linuxAutostart;
  script.disabled = !item.enabled();
  for (const QString& part : item.description().split(QStringLiteral(" | "))) {
    if (part.startsWith(kRunsPrefix)) script.programArguments = {part.mid(kRunsPrefix.size())};
  }
  return script;
}

QString formatScriptInterval(qint64 seconds) {
  if (seconds < 60) return QString::number(seconds) + QLatin1Char('s');
  if (seconds < 3600) return QString::number(seconds / 60) + QLatin1Char('m');
  if (seconds < 86400) return QString::number(seconds / 3600) + QLatin1Char('h');
  return QString::number(seconds / 86400) + QLatin1Char('d');
}

}  // namespace zt::app::tools
