#include "features/apps/models/startup_texts.h"

#include <QRegularExpression>
#include <algorithm>
#include <limits>
#include <optional>

#include "l10n/app_localizations.h"

namespace zt::app::apps {

namespace {

const QString kRegistryPrefix = QStringLiteral("Registry startup: ");
const QString kPartSeparator = QStringLiteral(" | ");

std::optional<QString> wholePhrase(const QString& d, const AppLocalizations& l) {
  if (d == u"Launch agent") return l.apps_startupDesc_launchAgent();
  if (d == u"Login item (System Settings)") return l.apps_startupDesc_loginItemSettings();
  if (d == u"Startup folder shortcut") return l.apps_startupDesc_startupFolder();
  return std::nullopt;
}

std::optional<QString> partPhrase(const QString& part, const AppLocalizations& l) {
  static const QRegularExpression interval(QStringLiteral("^Every (-?\\d+)s$"));
  if (part == u"Runs at login") return l.apps_startupDesc_runsAtLogin();
  if (part == u"Keep alive") return l.apps_startupDesc_keepAlive();
  if (part.startsWith(u"Runs: ")) return l.apps_startupDesc_runs(part.mid(6));
  const QRegularExpressionMatch match = interval.match(part);
  if (!match.hasMatch()) return std::nullopt;
  bool fits = false;
  const qint64 seconds = match.captured(1).toLongLong(&fits);
  if (!fits) return std::nullopt;
  return everyIntervalText(seconds, l);
}

// The catalogue's plurals take an int; counts past its range are held at its ends.
int heldToInt(qint64 value) {
  return static_cast<int>(
      std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

QString localizedStartupDescription(const QString& d, const AppLocalizations& l) {
  if (d.startsWith(kRegistryPrefix)) {
    return l.apps_startupDesc_registry(d.mid(kRegistryPrefix.size()));
  }
  if (std::optional<QString> whole = wholePhrase(d, l)) return *whole;
  if (d.contains(kPartSeparator)) {
    QStringList parts = d.split(kPartSeparator);
    for (QString& part : parts) part = partPhrase(part, l).value_or(part);
    return parts.join(kPartSeparator);
  }
  return partPhrase(d, l).value_or(d);
}

QString withoutRunsAtLogin(const QString& d) {
  QStringList parts = d.split(kPartSeparator);
  parts.removeAll(QStringLiteral("Runs at login"));
  return parts.join(kPartSeparator);
}

QString everyIntervalText(qint64 s, const AppLocalizations& l) {
  if (s > 0 && s % 3600 == 0) return l.apps_startupDesc_everyHours(heldToInt(s / 3600));
  if (s < 1 || s % 60 != 0) return l.apps_startupDesc_everySeconds(heldToInt(s));
  return l.apps_startupDesc_everyMinutes(heldToInt(s / 60));
}

QString startupKindLabel(int kind, const QString& platform, const AppLocalizations& l) {
  // On Linux the core's kinds 1 and 2 are the user's and the system's autostart entries, and
  // kind 3 the systemd user services.
  if (platform == QLatin1String("linux") && kind >= 1 && kind <= 3) {
    return kind == 3 ? l.apps_startup_userUnit() : l.apps_startup_autostart();
  }
  switch (kind) {
    case 0:
      return l.apps_startup_loginItem();
    case 1:
      return l.apps_startup_userAgent();
    case 2:
      return l.apps_startup_systemAgent();
    case 3:
      return l.apps_startup_daemon();
    default:
      return l.common_unknown();
  }
}

QString startupImpactLabel(int impact, const AppLocalizations& l) {
  if (impact == 0) return l.apps_startup_impactLow();
  if (impact == 1) return l.apps_startup_impactMedium();
  return l.apps_startup_impactHigh();
}

QString appBundleOf(const QString& path) {
  const qsizetype at = path.indexOf(QStringLiteral(".app"));
  return at < 0 ? QString() : path.left(at + 4);
}

}  // namespace zt::app::apps
