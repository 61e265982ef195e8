#pragma once

#include <QString>
#include <optional>

#include "core/login_item/launch_at_login.h"

namespace zt::app::settings {

// Everything the settings panels show, read afresh from the preferences and the notifiers
// that hold them each time a panel is built.
struct SettingsValues {
  // General
  QString themeMode = QStringLiteral("dark");  // "dark", "light" or "system"
  QString languageCode;                        // empty: follows the system
  std::optional<login_item::LoginItemState> loginItem;
  bool sidebarExpanded = true;
  bool notifications = true;
  bool soundEffects = false;
  // Scanning
  int scanDepth = 1;
  int autoScanSchedule = 0;
  bool includeHiddenFiles = false;
  bool deleteToTrash = true;
  // Security
  bool auditOnLaunch = false;
  int quarantineKeepDays = 30;
  bool malwareScanOnDownload = false;
  bool privacyAuditOnLaunch = false;
  // Network
  QString defaultScanRange;
  int portScanTimeout = 5;
  bool showManufacturerInfo = true;
  // Advanced
  bool missionRecord = true;
  bool ambientLayer = true;
  QString reduceMotion = QStringLiteral("system");  // "system", "on" or "off"
  QString logFolder;
  bool debugLogging = false;
};

}  // namespace zt::app::settings
