#include "features/tools/models/startup_script.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include "l10n/app_localizations.h"

namespace zt::app::tools {
namespace {

constexpr int kPreviewLines = 30;
const QString kDesktopGroup = QStringLiteral("[Desktop Entry]");
const QString kHidden = QStringLiteral("Hidden");
const QString kGnomeSwitch = QStringLiteral("X-GNOME-Autostart-enabled");

QRegularExpression keyPattern(const QString& key, const QString& rest) {
  return QRegularExpression(QStringLiteral("\\b") + QRegularExpression::escape(key) + rest,
                            QRegularExpression::MultilineOption);
}

// "Key=value" of a desktop entry line; none for comments, groups and other lines.
std::optional<std::pair<QString, QString>> entryPair(const QString& line) {
  const QString trimmed = line.trimmed();
  if (trimmed.startsWith(QLatin1Char('#')) || trimmed.startsWith(QLatin1Char('['))) return {};
  const qsizetype equals = trimmed.indexOf(QLatin1Char('='));
  if (equals <= 0) return {};
  return std::make_pair(trimmed.left(equals).trimmed(), trimmed.mid(equals + 1).trimmed());
}

bool isGroupLine(const QString& line) { return line.trimmed().startsWith(QLatin1Char('[')); }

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
      keyPattern(key, QStringLiteral("\\s*=\\s*\"?([^\";]+)\"?\\s*;")).match(output);
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1).trimmed();
}

bool defaultsBool(const QString& output, const QString& key) {
  const QRegularExpressionMatch match =
      keyPattern(key, QStringLiteral("\\s*=\\s*(\\w+)\\s*;")).match(output);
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

StartupScript scriptFromDesktopEntry(const QString& text, const QString& path) {
  StartupScript script;
  script.path = path;
  script.source = ScriptSource::linuxAutostart;
  bool inEntry = false;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    if (isGroupLine(line)) {
      inEntry = line.trimmed() == kDesktopGroup;
      continue;
    }
    const auto pair = entryPair(line);
    if (!inEntry || !pair) continue;
    const auto& [key, value] = *pair;
    if (key == QLatin1String("Name")) script.label = value;
    if (key == QLatin1String("Exec")) script.programArguments = QProcess::splitCommand(value);
    if (key == kHidden && value == QLatin1String("true")) script.disabled = true;
    if (key == kGnomeSwitch && value == QLatin1String("false")) script.disabled = true;
  }
  if (script.label.isEmpty()) script.label = QFileInfo(path).completeBaseName();
  return script;
}

QString desktopEntrySwitched(const QString& text, bool disabled) {
  QStringList lines = text.split(QLatin1Char('\n'));
  const QString hidden = kHidden + (disabled ? QStringLiteral("=true") : QStringLiteral("=false"));
  qsizetype header = -1;
  bool written = false;
  bool inEntry = false;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (isGroupLine(lines.at(i))) {
      inEntry = lines.at(i).trimmed() == kDesktopGroup;
      if (inEntry && header < 0) header = i;
      continue;
    }
    const auto pair = entryPair(lines.at(i));
    if (!inEntry || !pair) continue;
    if (pair->first == kHidden) {
      lines[i] = hidden;
      written = true;
    } else if (pair->first == kGnomeSwitch && !disabled) {
      lines[i] = kGnomeSwitch + QStringLiteral("=true");
    }
  }
  if (!written) {
    if (header < 0) {
      lines.prepend(hidden);
      lines.prepend(kDesktopGroup);
    } else {
      lines.insert(header + 1, hidden);
    }
  }
  return lines.join(QLatin1Char('\n'));
}

QList<std::pair<QString, bool>> parseUnitFileList(const QString& output) {
  static const QRegularExpression kSpace(QStringLiteral("\\s+"));
  QList<std::pair<QString, bool>> units;
  for (const QString& line : output.split(QLatin1Char('\n'))) {
    const QStringList fields = line.trimmed().split(kSpace, Qt::SkipEmptyParts);
    if (fields.size() < 2 || !fields.at(0).endsWith(QLatin1String(".service"))) continue;
    // A template needs an instance before it can be switched on.
    if (fields.at(0).endsWith(QLatin1String("@.service"))) continue;
    if (fields.at(1) == QLatin1String("enabled")) units.append({fields.at(0), false});
    if (fields.at(1) == QLatin1String("disabled")) units.append({fields.at(0), true});
  }
  return units;
}

QStringList unitExecStart(const QString& text) {
  static const QRegularExpression kPrefix(QStringLiteral("^[-@:+!]+"));
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(QLatin1String("ExecStart="))) continue;
    QString command = trimmed.mid(10).trimmed();
    command.remove(kPrefix);
    if (!command.isEmpty()) return QProcess::splitCommand(command);
  }
  return {};
}

QString formatScriptInterval(qint64 seconds) {
  if (seconds < 60) return QString::number(seconds) + QLatin1Char('s');
  if (seconds < 3600) return QString::number(seconds / 60) + QLatin1Char('m');
  if (seconds < 86400) return QString::number(seconds / 3600) + QLatin1Char('h');
  return QString::number(seconds / 86400) + QLatin1Char('d');
}

}  // namespace zt::app::tools
