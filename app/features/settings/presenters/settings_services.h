#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

#include "features/settings/services/settings_feedback.h"
#include "features/settings/services/settings_files.h"

namespace zt::app {
class AmbientLayerNotifier;
class LocaleNotifier;
class PreferencesService;
class ProviderScope;
class ReduceMotionNotifier;
class SidebarExpandedNotifier;
class ThemeModeNotifier;
namespace account {
class AuthNotifier;
}
namespace login_item {
class LaunchAtLoginNotifier;
}
namespace records {
class MissionRecordNotifier;
}
}  // namespace zt::app

namespace zt::app::settings {

// Everything the settings page works with outside its own state: the preferences and the
// notifiers that hold the shell's switches, the shell's feedback, the settings file on
// disk, the desktop and what the About section names. Tests hand in fakes; fromScope()
// builds them on the instances the application's provider scope shares.
struct SettingsServices {
  PreferencesService* preferences = nullptr;
  ThemeModeNotifier* themeMode = nullptr;
  ReduceMotionNotifier* reduceMotion = nullptr;
  LocaleNotifier* locale = nullptr;
  login_item::LaunchAtLoginNotifier* launchAtLogin = nullptr;
  SidebarExpandedNotifier* sidebar = nullptr;
  AmbientLayerNotifier* ambient = nullptr;
  records::MissionRecordNotifier* missionRecord = nullptr;
  account::AuthNotifier* auth = nullptr;
  std::unique_ptr<SettingsFeedback> feedback;
  std::unique_ptr<SettingsFiles> files;
  // Forgets the scan results the pages hold.
  std::function<void()> clearScanCache;
  // The folder of the daily log files, empty when none is known.
  std::function<QString()> logFolder;
  std::function<bool(const QUrl&)> openUrl;
  // Show over the window the open-source notices, and a legal document by its name
  // ("privacyPolicy", "termsOfService", "eula").
  std::function<void()> showLicenses;
  std::function<void(const QString&)> showLegalDocument;
  // Shows the maker's product family over the window.
  std::function<void()> showFamily;
  std::function<QDateTime()> clock;
  // The running platform's name for the catalogue ("linux", "macos", "windows").
  QString platform;
  // The running version, empty when unknown.
  QString version;
  // The account service's base address.
  QUrl portal;
  // The update settings card of this build, a QML component; empty when there is none.
  QUrl updateCard;

  static SettingsServices fromScope(ProviderScope& scope);
};

}  // namespace zt::app::settings
