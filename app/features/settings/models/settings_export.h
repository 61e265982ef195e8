#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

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
// `version`. `loginItem` is the start-at-login item as the system has it, which stands for
// `launch_at_login` (the store's value may say otherwise, e.g. after a reset); none when the
// system has not been read, and the store's value goes.
QList<SettingsExportEntry> buildSettingsExport(const PreferencesService& preferences,
                                               const QDateTime& now,
                                               std::optional<bool> loginItem = std::nullopt);
// The entries as a UTF-8 JSON object in their order, indented by two spaces.
QByteArray settingsExportJson(const QList<SettingsExportEntry>& entries);

}  // namespace zt::app::settings
