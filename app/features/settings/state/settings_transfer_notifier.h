#pragma once

#include <QObject>
#include <optional>

#include "features/settings/presenters/settings_services.h"

namespace zt::app::settings {

// Export, import and reset of the settings. Export writes the settings file where the
// user chooses; import reads a regular file off the event loop and checks it whole (at most
// 1 MiB) before it writes anything, so a bad file changes nothing and names the key at
// fault; reset removes the user's settings and leaves the login item, which is the system's.
// Each tells the outcome in a toast; a cancelled file dialog says nothing. Every write
// goes through the preference service, so what shows or uses a value follows at once.
class SettingsTransferNotifier : public QObject {
  Q_OBJECT
 public:
  explicit SettingsTransferNotifier(SettingsServices& services, QObject* parent = nullptr);

  void exportSettings();
  void importSettings();
  // After the user confirmed.
  void resetAll();

  // The steps after the file dialog, for a chosen path. The import ends once the file has
  // been read.
  void exportTo(const QString& path);
  void importFrom(const QString& path);

 private:
  // The start-at-login item as the system has it; none before it was read or where there is
  // none.
  std::optional<bool> loginItemAsTheSystemHasIt() const;
  void importBytes(const SettingsFileRead& bytes);
  void followStoredChoices();

  SettingsServices& services_;
};

}  // namespace zt::app::settings
