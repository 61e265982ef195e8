#pragma once

#include "core/providers/provider_scope.h"

namespace zt::kit {
class SecureStoreBackend;
}

namespace zt::app {

class KeyValueStore;
class NotificationService;
class PlatformPaths;
class PreferenceStore;
class PreferencesService;
class SoundService;

namespace account {
class AuthNotifier;
class AuthService;
}  // namespace account
namespace deep_link {
class DeepLinkService;
}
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

// The scope of the running application (made on first use, disposed by the root services).
ProviderScope& sharedProviderScope();

}  // namespace zt::app
