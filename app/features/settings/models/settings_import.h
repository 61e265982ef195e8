#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>
#include <utility>
#include <variant>

namespace zt::app {
class AppLocalizations;
class PreferencesService;
}  // namespace zt::app

namespace zt::app::settings {

// An import reads at most this much of a file.
inline constexpr qint64 kImportLimitBytes = 1024 * 1024;

enum class ImportProblem {
  tooLarge,
  unreadable,
  notAFile,
  notJson,
  notSettings,
  wrongType,
  outOfRange,
  notAnAddress
};

// Why an import changed nothing, with the key at fault where there is one.
struct ImportError {
  ImportError(ImportProblem problem = ImportProblem::unreadable, QString key = QString(),
              int minimum = 0, int maximum = 0)
      : problem(problem), key(std::move(key)), minimum(minimum), maximum(maximum) {}

  ImportProblem problem;
  QString key;
  int minimum;
  int maximum;
  bool operator==(const ImportError&) const = default;
};

// The values of a settings file that passed every check, in the order they are written.
// A theme or motion name the application does not know is left out, not refused.
struct SettingsImport {
  QList<std::pair<QString, QJsonValue>> values;
  // The file's start-at-login choice, which the login item follows.
  std::optional<bool> launchAtLogin() const;
};

// Checks the whole file before anything is written: a JSON object whose known keys hold
// values of their type and range (scan_depth 0–2, auto_scan_schedule 0–3,
// port_scan_timeout 1–30, default_scan_range a range the device scan can take).
// Other keys are ignored.
std::variant<SettingsImport, ImportError> readSettingsImport(const QByteArray& json);
// Whether a value may be stored under a key of the settings file: the one rule that the
// settings panels keep when the user sets a value and the import keeps when it reads one,
// so that every file the application exports imports again.
bool settingAccepted(const QString& key, const QJsonValue& value);
// Writes the checked values through the preference service; answers how many it wrote.
int applySettingsImport(const SettingsImport& import, PreferencesService& preferences);
QString importErrorText(const ImportError& error, const AppLocalizations& l10n);

}  // namespace zt::app::settings
