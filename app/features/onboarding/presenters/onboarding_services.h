#pragma once

#include <QString>
#include <functional>

namespace zt::app {
enum class TarvoPermission;
class LocaleNotifier;
class PreferencesService;
class ProviderScope;
class ThemeModeNotifier;
namespace login_item {
class LaunchAtLoginNotifier;
}
}  // namespace zt::app

namespace zt::app::onboarding {

// Everything the onboarding flow works with: the preferences it writes, the theme, the
// language and the login item it sets, the system's privacy panes, the way to the
// dashboard and the dashboard's first scan. Tests hand in fakes; fromScope() builds the
// application's.
struct OnboardingServices {
  PreferencesService* preferences = nullptr;
  ThemeModeNotifier* themeMode = nullptr;
  LocaleNotifier* locale = nullptr;
  login_item::LaunchAtLoginNotifier* launchAtLogin = nullptr;
  std::function<bool(TarvoPermission)> openPermissionSettings;
  std::function<bool()> openSystemSettings;
  // Leaves onboarding for the dashboard, and asks the dashboard for its first smart scan.
  std::function<void()> goToDashboard;
  std::function<void()> requestFirstScan;
  // The running platform's name ("linux", "macos", "windows"): only macOS has privacy panes.
  QString platform;

  static OnboardingServices fromScope(ProviderScope& scope);
};

}  // namespace zt::app::onboarding
