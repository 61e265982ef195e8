#include "core/providers/app_providers.h"

#include "core/account/auth_notifier.h"
#include "core/account/auth_service.h"
#include "core/data_folder/tarvo_data_dir.h"
#include "core/deep_link/deep_link_service.h"
#include "core/preferences/preference_key_value_store.h"
#include "core/preferences/preference_store.h"
#include "core/preferences/preferences_service.h"
#include "core/records/activity_notifier.h"
#include "core/records/health_score.h"
#include "core/records/mission_record_notifier.h"
#include "core/shell/services/notification_service.h"
#include "core/shell/services/platform_paths.h"
#include "core/shell/services/sound_service.h"
#include "services/secure_store_backend.h"

namespace zt::app {
namespace {

// A reference to an instance owned elsewhere: by the scope, which disposes newest first so
// the user goes before what it uses, or by the process.
template <typename T>
std::shared_ptr<T> borrowed(T& instance) {
  return std::shared_ptr<T>(&instance, [](T*) {});
}

}  // namespace

const Provider<PreferenceStore> sharedPreferencesProvider{
    QStringLiteral("sharedPreferences"),
    [](ProviderScope&) { return std::make_shared<SettingsPreferenceStore>(); }};

const Provider<PreferencesService> preferencesServiceProvider{
    QStringLiteral("preferencesService"), [](ProviderScope& scope) {
      return std::make_shared<PreferencesService>(scope.read(sharedPreferencesProvider));
    }};

const Provider<KeyValueStore> keyValueStoreProvider{
    QStringLiteral("keyValueStore"), [](ProviderScope& scope) {
      return std::make_shared<PreferenceKeyValueStore>(scope.read(sharedPreferencesProvider));
    }};

const Provider<kit::SecureStoreBackend> secureStoreBackendProvider{
    QStringLiteral("secureStoreBackend"),
    [](ProviderScope&) { return std::make_shared<kit::KeychainBackend>(); }};

const Provider<deep_link::DeepLinkService> deepLinkServiceProvider{
    QStringLiteral("deepLinkService"),
    [](ProviderScope&) { return std::make_shared<deep_link::DeepLinkService>(); }};

const Provider<account::AuthService> authServiceProvider{
    QStringLiteral("authService"), [](ProviderScope& scope) {
      return std::make_shared<account::AuthService>(
          scope.read(keyValueStoreProvider), borrowed(scope.read(secureStoreBackendProvider)));
    }};

const Provider<account::AuthNotifier> authProvider{
    QStringLiteral("auth"), [](ProviderScope& scope) {
      return std::make_shared<account::AuthNotifier>(scope.read(authServiceProvider),
                                                     scope.read(deepLinkServiceProvider));
    }};

const Provider<records::ActivityNotifier> activityProvider{
    QStringLiteral("activity"), [](ProviderScope& scope) {
      return std::make_shared<records::ActivityNotifier>(scope.read(sharedPreferencesProvider));
    }};

const Provider<records::MissionRecordNotifier> missionRecordProvider{
    QStringLiteral("missionRecord"), [](ProviderScope& scope) {
      return std::make_shared<records::MissionRecordNotifier>(TarvoDataDir::missionRecordPath(),
                                                              &scope.read(activityProvider));
    }};

const Provider<records::HealthScoreNotifier> healthScoreProvider{
    QStringLiteral("healthScore"), [](ProviderScope& scope) {
      return std::make_shared<records::HealthScoreNotifier>(scope.read(sharedPreferencesProvider));
    }};

const Provider<SoundService> soundServiceProvider{
    QStringLiteral("soundService"),
    [](ProviderScope&) { return borrowed(SoundService::instance()); }};

const Provider<NotificationService> notificationServiceProvider{
    QStringLiteral("notificationService"),
    [](ProviderScope&) { return borrowed(NotificationService::instance()); }};

const Provider<PlatformPaths> platformPathsProvider{
    QStringLiteral("platformPaths"), [](ProviderScope&) {
      return std::make_shared<PlatformPaths>(&PlatformPaths::processEnvironment);
    }};

ProviderScope& sharedProviderScope() {
  static ProviderScope* scope = new ProviderScope();
  return *scope;
}

}  // namespace zt::app
