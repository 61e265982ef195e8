#include "features/settings/models/settings_export.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "core/preferences/preferences_service.h"

namespace zt::app::settings {
namespace {

QJsonValue textList(const QStringList& texts) { return QJsonArray::fromStringList(texts); }

// A scalar as JSON writes it, strings escaped.
QByteArray scalarJson(const QJsonValue& value) {
  const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
  return wrapped.mid(1, wrapped.size() - 2);
}

QByteArray valueJson(const QJsonValue& value) {
  if (!value.isArray()) return scalarJson(value);
  const QJsonArray items = value.toArray();
  if (items.isEmpty()) return QByteArrayLiteral("[]");
  QByteArray out = QByteArrayLiteral("[\n");
  for (qsizetype i = 0; i < items.size(); ++i) {
    out += QByteArrayLiteral("    ") + scalarJson(items[i]);
    out += i + 1 < items.size() ? QByteArrayLiteral(",\n") : QByteArrayLiteral("\n");
  }
  return out + QByteArrayLiteral("  ]");
}

}  // namespace

QList<SettingsExportEntry> buildSettingsExport(const PreferencesService& p, const QDateTime& now,
                                               std::optional<bool> loginItem) {
  return {
      {QStringLiteral("theme_mode"), PreferencesService::themeModeName(p.themeMode())},
      {QStringLiteral("sidebar_expanded"), p.sidebarExpanded()},
      {QStringLiteral("launch_at_login"), loginItem.value_or(p.launchAtLogin())},
      {QStringLiteral("notifications"), p.notifications()},
      {QStringLiteral("sound_effects"), p.soundEffects()},
      {QStringLiteral("scan_depth"), p.scanDepth()},
      {QStringLiteral("include_hidden_files"), p.includeHiddenFiles()},
      {QStringLiteral("auto_scan_schedule"), p.autoScanSchedule()},
      {QStringLiteral("delete_to_trash"), p.deleteToTrash()},
      {QStringLiteral("realtime_monitoring"), p.realtimeMonitoring()},
      {QStringLiteral("malware_scan_on_download"), p.malwareScanOnDownload()},
      {QStringLiteral("privacy_audit_on_launch"), p.privacyAuditOnLaunch()},
      {QStringLiteral("default_scan_range"), p.defaultScanRange()},
      {QStringLiteral("port_scan_timeout"), p.portScanTimeout()},
      {QStringLiteral("show_manufacturer_info"), p.showManufacturerInfo()},
      {QStringLiteral("debug_logging"), p.debugLogging()},
      {QStringLiteral("reduce_motion"), p.reduceMotion()},
      {QStringLiteral("cleaner_excluded_categories"), textList(p.excludedCategories())},
      {QStringLiteral("cleaner_excluded_files"), textList(p.excludedFiles())},
      {QStringLiteral("exported_at"), now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"))},
      {QStringLiteral("app"), QStringLiteral("zelmor_tarvo")},
      {QStringLiteral("version"), QStringLiteral("1.0.0")},
  };
}

QByteArray settingsExportJson(const QList<SettingsExportEntry>& entries) {
  QByteArray out = QByteArrayLiteral("{\n");
  for (qsizetype i = 0; i < entries.size(); ++i) {
    out += QByteArrayLiteral("  ") + scalarJson(entries[i].key) + QByteArrayLiteral(": ") +
           valueJson(entries[i].value);
    out += i + 1 < entries.size() ? QByteArrayLiteral(",\n") : QByteArrayLiteral("\n");
  }
  return out + QByteArrayLiteral("}");
}

}  // namespace zt::app::settings
