#include "features/settings/presenters/settings_services.h"

#include "core/account/auth_service.h"
#include "core/log/log.h"
#include "core/log/log_service.h"
#include "core/preferences/preferences_service.h"
#include "core/providers/app_providers.h"
#include "core/router/page_routes.h"
#include "core/shell/services/scan_cache.h"
#include "core/shell/services/tarvo_platform.h"
#include "core/shell/shell_scope.h"
#include "services/desktop_opener.h"

namespace zt::app::settings {
namespace {

// The running version this build was made as.
const QString kAppVersion = QStringLiteral(ZT_APP_VERSION);

PageStack& pages() { return *ShellScope::shared().pages(); }

// The portal's address from the preferences when it may be used (https, or http on the
// loopback host); any other address is ignored with a warning.
QUrl portalAddress(const QString& text) {
  const QUrl url(text.trimmed());
  if (account::isAllowedPortal(url)) return url;
  Log::warning(QStringLiteral("Portal address ignored: only https:// is accepted"),
               QStringLiteral("Auth"));
  return QUrl(account::AuthService::kDefaultPortal);
}

}  // namespace

SettingsServices SettingsServices::fromScope(ProviderScope& scope) {
  SettingsServices services;
  services.preferences = &scope.read(preferencesServiceProvider);
  services.themeMode = &scope.read(themeModeProvider);
  services.reduceMotion = &scope.read(reduceMotionProvider);
  services.locale = &scope.read(localeProvider);
  services.launchAtLogin = &scope.read(launchAtLoginProvider);
  services.sidebar = ShellScope::shared().sidebar();
  services.ambient = ShellScope::shared().ambient();
  services.missionRecord = &scope.read(missionRecordProvider);
  services.auth = &scope.read(authProvider);
  services.feedback = std::make_unique<ShellSettingsFeedback>();
  services.files = std::make_unique<DiskSettingsFiles>();
  ScanCache& scanCache = scope.read(scanCacheProvider);
  services.clearScanCache = [&scanCache] { scanCache.clear(); };
  services.logFolder = [] { return LogService::instance().logDirectoryPath().value_or(QString()); };
  services.openUrl = [](const QUrl& url) { return kit::DesktopOpener::current().openUrl(url); };
  services.showLicenses = [] { pages().push(PushedPage::openSourceLicenses); };
  services.showLegalDocument = [](const QString& name) {
    pages().push(PushedPage::legalDocument, name);
  };
  services.showFamily = [] { pages().push(PushedPage::productFamily); };
  services.clock = &QDateTime::currentDateTime;
  services.platform = platformName();
  services.version = kAppVersion;
  services.portal = portalAddress(services.preferences->portalUrl());
  services.updateCard = page_routes::updateSettingsCardUrl();
  return services;
}

}  // namespace zt::app::settings
