#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QString>

namespace zt::app {
class PreferencesService;
}

namespace zt::app::settings {

// The file a settings export writes and an import reads.
inline const QString kSettingsFileName = QStringLiteral("zelmor-tarvo-settings.json");

struct SettingsExportEntry {
  QString key;
  QJsonValue value;
  bool operator==(const SettingsExportEntry&) const = default;
};

// The export's members in their fixed order: the 19 preferences that travel (each its
// default when unset), then `exported_at` (local time, milliseconds, no zone), `app` and
// `version`. Reads the store only.
QList<SettingsExportEntry> buildSettingsExport(const PreferencesService& preferences,
                                               const QDateTime& now);
// The entries as a UTF-8 JSON object in their order, indented by two spaces.
QByteArray settingsExportJson(const QList<SettingsExportEntry>& entries);

}  // namespace zt::app::settings
