#include "features/onboarding/presenters/onboarding_scope.h"

#include <QJSEngine>

#include "core/login_item/launch_at_login.h"
#include "core/preferences/locale_notifier.h"
#include "core/providers/app_providers.h"
#include "core/shell/services/permission_service.h"
#include "core/theme/theme_mode_notifier.h"
#include "l10n/localization_scope.h"

namespace zt::app::onboarding {
namespace {

std::unique_ptr<OnboardingScope>& sharedSlot() {
  static std::unique_ptr<OnboardingScope> scope;
  return scope;
}

const AppLocalizations& catalogue() { return *LocalizationScope::shared().tr(); }

std::optional<TarvoPermission> permissionNamed(const QString& key) {
  if (key == QLatin1String("fullDiskAccess")) return TarvoPermission::fullDiskAccess;
  if (key == QLatin1String("accessibility")) return TarvoPermission::accessibility;
  if (key == QLatin1String("network")) return TarvoPermission::network;
  return std::nullopt;
}

}  // namespace

OnboardingScope::OnboardingScope(OnboardingServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {
  notifier_ = std::make_unique<OnboardingNotifier>(services_);
  connect(notifier_.get(), &OnboardingNotifier::stateChanged, this, &OnboardingScope::changed);
  connect(&LocalizationScope::shared(), &LocalizationScope::languageChanged, this,
          &OnboardingScope::changed);
  if (services_.themeMode) {
    connect(services_.themeMode, &ThemeModeNotifier::stateChanged, this, &OnboardingScope::changed);
  }
  if (services_.locale)
    connect(services_.locale, &LocaleNotifier::localeChanged, this, &OnboardingScope::changed);
  if (services_.launchAtLogin) {
    connect(services_.launchAtLogin, &login_item::LaunchAtLoginNotifier::stateChanged, this,
            &OnboardingScope::changed);
  }
}

OnboardingScope::~OnboardingScope() = default;

OnboardingScope& OnboardingScope::shared() {
  auto& slot = sharedSlot();
  if (!slot) {
    slot = std::make_unique<OnboardingScope>(OnboardingServices::fromScope(sharedProviderScope()));
  }
  return *slot;
}

void OnboardingScope::setShared(std::unique_ptr<OnboardingScope> scope) {
  sharedSlot() = std::move(scope);
}

OnboardingScope* OnboardingScope::create(QQmlEngine*, QJSEngine*) {
  OnboardingScope* scope = &shared();
  QJSEngine::setObjectOwnership(scope, QJSEngine::CppOwnership);
  return scope;
}

OnboardingFrameView OnboardingScope::frame() const {
  return onboardingFrameView(notifier_->state(), catalogue());
}

WelcomeView OnboardingScope::welcome() const {
  return welcomeView(services_.locale ? services_.locale->languageCode() : QString(), catalogue());
}

PermissionsView OnboardingScope::permissions() const {
  return permissionsView(services_.platform, catalogue());
}

AppearanceView OnboardingScope::appearance() const {
  return appearanceView(services_.themeMode ? services_.themeMode->state() : QStringLiteral("dark"),
                        catalogue());
}

PreferencesView OnboardingScope::preferences() const {
  std::optional<login_item::LoginItemState> loginItem;
  if (services_.launchAtLogin) loginItem = services_.launchAtLogin->state();
  return preferencesView(notifier_->state(), loginItem, services_.platform, catalogue());
}

ReadyView OnboardingScope::ready() const { return readyView(catalogue()); }

void OnboardingScope::openPermission(const QString& key) {
  const std::optional<TarvoPermission> permission = permissionNamed(key);
  if (permission && services_.openPermissionSettings) services_.openPermissionSettings(*permission);
}

void OnboardingScope::openSystemSettings() {
  if (services_.openSystemSettings) services_.openSystemSettings();
}

}  // namespace zt::app::onboarding
