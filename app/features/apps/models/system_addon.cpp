#include "features/apps/models/system_addon.h"

#include <QRegularExpression>

#include "l10n/app_localizations.h"

namespace zt::app::apps {

namespace {

bool isVendorLabel(const QString& label) { return label.startsWith(QStringLiteral("com.apple.")); }

QString capitalized(const QString& text) { return text.left(1).toUpper() + text.mid(1); }

std::optional<QString> fixedName(const QString& label) {
  static const QHash<QString, QString> names{
      {QStringLiteral("com.google.keystone.agent"), QStringLiteral("Google Software Update")},
      {QStringLiteral("com.google.keystone.daemon"), QStringLiteral("Google Software Update")},
      {QStringLiteral("com.spotify.webhelper"), QStringLiteral("Spotify Web Helper")},
      {QStringLiteral("com.adobe.AdobeCreativeCloud"), QStringLiteral("Adobe Creative Cloud")},
      {QStringLiteral("com.microsoft.update.agent"), QStringLiteral("Microsoft AutoUpdate")},
      {QStringLiteral("com.docker.helper"), QStringLiteral("Docker Desktop")},
      {QStringLiteral("com.docker.vmnetd"), QStringLiteral("Docker Networking")},
      {QStringLiteral("com.1password.1password-launcher"), QStringLiteral("1Password")},
      {QStringLiteral("com.dropbox.DropboxMacUpdate.agent"), QStringLiteral("Dropbox Updater")},
  };
  const auto found = names.constFind(label);
  if (found == names.cend()) return std::nullopt;
  return *found;
}

}  // namespace

QString addonTypeLabel(AddonType type, const AppLocalizations& l) {
  switch (type) {
    case AddonType::userAgent:
      return l.apps_addon_typeUserAgents();
    case AddonType::globalAgent:
      return l.apps_addon_typeGlobalAgents();
    case AddonType::globalDaemon:
      return l.apps_addon_typeGlobalDaemons();
    case AddonType::systemAgent:
      return l.apps_addon_typeSystemAgents();
    case AddonType::systemDaemon:
      return l.apps_addon_typeSystemDaemons();
    case AddonType::systemExtension:
      return l.apps_addon_typeSystemExtensions();
    case AddonType::registryStartup:
      return l.apps_addon_typeRegistryStartup();
    case AddonType::scheduledTask:
      return l.apps_addon_typeScheduledTasks();
    case AddonType::windowsService:
      return l.apps_addon_typeWindowsServices();
    case AddonType::linuxSystemdService:
      return l.apps_addon_typeSystemdUserUnits();
    case AddonType::linuxSystemdSystemService:
      return l.apps_addon_typeSystemdSystemUnits();
    case AddonType::linuxAutostart:
      return l.apps_addon_typeAutostartEntries();
  }
  return {};
}

QString addonStatusLabel(AddonStatus status, const AppLocalizations& l) {
  switch (status) {
    case AddonStatus::active:
      return l.apps_addon_statusActive();
    case AddonStatus::inactive:
      return l.apps_addon_statusInactive();
    case AddonStatus::disabled:
      return l.apps_addon_statusDisabled();
    case AddonStatus::unknown:
      break;
  }
  return l.common_unknown();
}

QHash<QString, bool> parseDisabledOverrides(const QString& text) {
  static const QRegularExpression entry(QStringLiteral("\"([^\"]+)\"\\s*=>\\s*(\\w+)"));
  QHash<QString, bool> overrides;
  for (const QRegularExpressionMatch& match : entry.globalMatch(text)) {
    const QString word = match.captured(2).toLower();
    if (word == u"disabled" || word == u"true") overrides.insert(match.captured(1), true);
    if (word == u"enabled" || word == u"false") overrides.insert(match.captured(1), false);
  }
  return overrides;
}

QHash<QString, std::optional<qint64>> parseRunningServices(const QString& text) {
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  QHash<QString, std::optional<qint64>> running;
  const QStringList lines = text.split(u'\n');
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QStringList fields = lines.at(i).trimmed().split(blanks);
    if (fields.size() < 3) continue;
    bool isNumber = false;
    const qint64 pid = fields.at(0).toLongLong(&isNumber);
    running.insert(fields.at(2), isNumber ? std::optional<qint64>(pid) : std::nullopt);
  }
  return running;
}

QList<std::pair<QString, QString>> parseUnitFileStates(const QString& text) {
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  QList<std::pair<QString, QString>> units;
  for (const QString& line : text.split(u'\n')) {
    const QStringList fields = line.trimmed().split(blanks, Qt::SkipEmptyParts);
    if (fields.size() < 2 || !fields.at(0).endsWith(QStringLiteral(".service"))) continue;
    if (fields.at(0).endsWith(QStringLiteral("@.service")) || fields.at(1) == u"alias") continue;
    units.append({fields.at(0), fields.at(1)});
  }
  return units;
}

QHash<QString, bool> parseActiveUnits(const QString& text) {
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  static const QStringList running{QStringLiteral("active"), QStringLiteral("activating"),
                                   QStringLiteral("reloading")};
  QHash<QString, bool> units;
  for (const QString& line : text.split(u'\n')) {
    const QStringList fields = line.trimmed().split(blanks, Qt::SkipEmptyParts);
    if (fields.size() < 4 || !fields.at(0).endsWith(QStringLiteral(".service"))) continue;
    units.insert(fields.at(0), running.contains(fields.at(2)));
  }
  return units;
}

QList<SystemAddon> parseSystemExtensions(const QString& text) {
  static const QRegularExpression countLine(QStringLiteral("^\\d+ extension"));
  QList<SystemAddon> addons;
  for (const QString& line : text.split(u'\n')) {
    if (line.trimmed().isEmpty() || line.startsWith(QStringLiteral("---")) ||
        countLine.match(line).hasMatch()) {
      continue;
    }
    QStringList fields = line.split(u'\t');
    for (QString& field : fields) field = field.trimmed();
    if (fields.size() < 6) continue;
    if (fields.at(0) == u"enabled" && fields.at(1) == u"active") continue;
    const QString label = fields.at(3).section(u' ', 0, 0);
    if (label.isEmpty()) continue;
    SystemAddon addon;
    addon.label = label;
    addon.displayName =
        fields.at(4).isEmpty() ? resolveAddonDisplayName(label, std::nullopt) : fields.at(4);
    addon.type = AddonType::systemExtension;
    addon.status = fields.at(5).contains(QStringLiteral("activated")) ? AddonStatus::active
                                                                      : AddonStatus::inactive;
    addon.isApple = isVendorLabel(label);
    addons.append(addon);
  }
  return addons;
}

QString resolveAddonDisplayName(const QString& label, const std::optional<QString>& program) {
  if (std::optional<QString> fixed = fixedName(label)) return *fixed;
  static const QRegularExpression bundle(QStringLiteral("/([^/]+)\\.app/"));
  if (program) {
    const QRegularExpressionMatch match = bundle.match(*program);
    if (match.hasMatch()) return match.captured(1);
  }
  const QStringList parts = label.split(u'.');
  if (parts.size() < 3) return label;
  QStringList words;
  for (qsizetype i = 2; i < parts.size(); ++i) {
    QString part = parts.at(i);
    part.replace(u'-', u' ').replace(u'_', u' ');
    words.append(capitalized(part));
  }
  return words.join(u' ');
}

}  // namespace zt::app::apps
