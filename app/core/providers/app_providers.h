#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "core/app_update/app_update_controller.h"
#include "core/providers/provider_scope.h"

class QJSEngine;
class QQmlEngine;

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
extern const Provider<AppUpdateController> appUpdateControllerProvider;

// The scope of the running application (made on first use, disposed by the root services).
ProviderScope& sharedProviderScope();

// The provider scope's instances that views read, for QML.
class AppProviders : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Providers)
  QML_SINGLETON
  // The application update's state, watched by the update bar.
  Q_PROPERTY(zt::app::AppUpdateController* appUpdate READ appUpdate CONSTANT)

 public:
  explicit AppProviders(ProviderScope& scope, QObject* parent = nullptr)
      : QObject(parent), scope_(scope) {}
  static AppProviders* create(QQmlEngine* engine, QJSEngine* script);

  AppUpdateController* appUpdate() const;

 private:
  ProviderScope& scope_;
};

}  // namespace zt::app
