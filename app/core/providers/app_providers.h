#pragma once

#include "core/providers/provider_scope.h"

namespace zt::kit {
class SecureStoreBackend;
}

namespace zt::app {

class FirstScanRequest;
class KeyValueStore;
class LocaleNotifier;
class NotificationService;
class PlatformPaths;
class PreferenceStore;
class PreferencesService;
class ReduceMotionNotifier;
class ScanCache;
class SoundService;
class ThemeModeNotifier;

namespace account {
class AuthNotifier;
class AuthService;
}  // namespace account
namespace deep_link {
class DeepLinkService;
}
namespace login_item {
class LaunchAtLogin;
class LaunchAtLoginNotifier;
}  // namespace login_item
namespace records {
class ActivityNotifier;
class HealthScoreNotifier;
class MissionRecordNotifier;
}  // namespace records

// The application's shared instances. The root application overrides the preference store,
// the preference service and the activity log with the ones the whole application shares.
extern const Provider<PreferenceStore> sharedPreferencesProvider;
extern const Provider<PreferencesService> preferencesServiceProvider;
// The text slice of the preference store that the account and records keep their values in.
extern const Provider<KeyValueStore> keyValueStoreProvider;
extern const Provider<kit::SecureStoreBackend> secureStoreBackendProvider;
extern const Provider<deep_link::DeepLinkService> deepLinkServiceProvider;
extern const Provider<account::AuthService> authServiceProvider;
extern const Provider<account::AuthNotifier> authProvider;
extern const Provider<records::ActivityNotifier> activityProvider;
// Kept in `mission_record.json` of the data folder; in memory only without one.
extern const Provider<records::MissionRecordNotifier> missionRecordProvider;
// The last health score, kept in the preference store.
extern const Provider<records::HealthScoreNotifier> healthScoreProvider;
// The shell's sound effects and toasts (the process's own services unless overridden), and
// the fixed folders of the home folder.
extern const Provider<SoundService> soundServiceProvider;
extern const Provider<NotificationService> notificationServiceProvider;
extern const Provider<PlatformPaths> platformPathsProvider;
// The theme mode, reduced motion and interface language the window follows. The start
// installs the ones the window binds to; without it each is made over the preference store.
extern const Provider<ThemeModeNotifier> themeModeProvider;
extern const Provider<ReduceMotionNotifier> reduceMotionProvider;
extern const Provider<LocaleNotifier> localeProvider;
// Start at login: the one service for this platform and the switch's state, which stores
// `launch_at_login` after every change.
extern const Provider<login_item::LaunchAtLogin> launchAtLoginServiceProvider;
extern const Provider<login_item::LaunchAtLoginNotifier> launchAtLoginProvider;
// The scan results the pages hold, which the settings can forget.
extern const Provider<ScanCache> scanCacheProvider;
// Onboarding's ask for the dashboard's first smart scan.
extern const Provider<FirstScanRequest> firstScanRequestProvider;

// The scope of the running application (made on first use, disposed by the root services).
ProviderScope& sharedProviderScope();

}  // namespace zt::app
