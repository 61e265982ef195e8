#pragma once

#include "core/providers/provider_scope.h"

namespace zt::kit {
class SecureStoreBackend;
}

namespace zt::app {

class KeyValueStore;
class PreferenceStore;
class PreferencesService;

namespace account {
class AuthNotifier;
class AuthService;
}  // namespace account
namespace deep_link {
class DeepLinkService;
}
namespace records {
class ActivityNotifier;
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

// The scope of the running application (made on first use, disposed by the root services).
ProviderScope& sharedProviderScope();

}  // namespace zt::app
