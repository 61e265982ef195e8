#include "features/security/presenters/security_scope.h"

#include <QJSEngine>

#include "core/preferences/preferences_service.h"
#include "core/providers/app_providers.h"
#include "core/shell/services/notification_service.h"
#include "core/shell/services/tarvo_platform.h"
#include "features/security/models/audit_check_text.h"
#include "features/security/models/audit_fix.h"
#include "features/security/state/audit_providers.h"
#include "features/security/state/security_providers.h"
#include "l10n/localization_scope.h"

namespace zt::app::security {
namespace {

std::unique_ptr<SecurityScope>& sharedSlot() {
  static std::unique_ptr<SecurityScope> scope;
  return scope;
}

QString osName() {
  switch (currentPlatform()) {
    case TarvoPlatform::windows:
      return QStringLiteral("Windows");
    case TarvoPlatform::linux:
      return QStringLiteral("Linux");
    case TarvoPlatform::macOS:
      break;
  }
  return QStringLiteral("macOS");
}

}  // namespace

SecurityServices SecurityServices::fromScope(ProviderScope& scope) {
  SecurityServices services;
  services.audit = &scope.read(auditProvider);
  services.history = &scope.read(auditHistoryProvider);
  services.privacy = &scope.read(privacyProvider);
  services.malware = &scope.read(malwareScanProvider);
  services.quarantine = &scope.read(quarantineProvider);
  services.integrity = &scope.read(integrityProvider);
  services.tabRequest = &scope.read(securityTabRequestProvider);
  services.desktop = std::make_shared<SystemSecurityDesktop>();
  services.today = [] { return QDate::currentDate(); };
  PreferencesService& preferences = scope.read(preferencesServiceProvider);
  services.keepDays = [&preferences] { return preferences.quarantineKeepDays(); };
  services.toast = [](bool success, const QString& text) {
    if (success) {
      NotificationService::instance().success(text);
    } else {
      NotificationService::instance().error(text);
    }
  };
  return services;
}

SecurityScope::SecurityScope(SecurityServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {
  connect(services_.audit, &AuditNotifier::stateChanged, this, &SecurityScope::changed);
  connect(services_.history, &AuditHistoryNotifier::stateChanged, this, &SecurityScope::changed);
  connect(&LocalizationScope::shared(), &LocalizationScope::languageChanged, this,
          &SecurityScope::changed);
  connectTabs();
}

SecurityScope& SecurityScope::shared() {
  std::unique_ptr<SecurityScope>& slot = sharedSlot();
  if (!slot) {
    slot = std::make_unique<SecurityScope>(SecurityServices::fromScope(sharedProviderScope()));
  }
  return *slot;
}

void SecurityScope::setShared(std::unique_ptr<SecurityScope> scope) {
  sharedSlot() = std::move(scope);
}

SecurityScope* SecurityScope::create(QQmlEngine*, QJSEngine*) {
  SecurityScope* scope = &shared();
  QJSEngine::setObjectOwnership(scope, QJSEngine::CppOwnership);
  return scope;
}

SecurityHeaderView SecurityScope::header() const {
  return securityHeaderView(services_.audit->state(), selectedTab_,
                            *LocalizationScope::shared().tr());
}

AuditTabView SecurityScope::audit() const {
  const AppLocalizations& l = *LocalizationScope::shared().tr();
  return auditTabView(services_.audit->state(), services_.history->state(),
                      {l, QLocale(l.localeName()), services_.today(), osName()});
}

void SecurityScope::setSelectedTab(int tab) {
  if (tab == selectedTab_) return;
  selectedTab_ = tab;
  emit changed();
}

void SecurityScope::runAudit() { services_.audit->runAudit(); }

void SecurityScope::runFullCheck() {
  services_.audit->runAudit();
  setSelectedTab(kAuditTab);
}

std::optional<AuditCheckData> SecurityScope::checkAt(int index) const {
  const std::optional<SecurityAuditData>& result = services_.audit->state().result;
  if (!result || index < 0 || index >= result->checks().size()) return std::nullopt;
  return result->checks().at(index);
}

bool SecurityScope::prepareFix(int index) {
  const std::optional<AuditCheckData> check = checkAt(index);
  if (!check || !check->fixAction()) return false;
  if (const std::optional<QUrl> link = auditFixLink(*check->fixAction())) {
    services_.desktop->openLink(*link);
    return false;
  }
  fix_ = auditFixDialogView(*check, *LocalizationScope::shared().tr());
  emit fixChanged();
  return true;
}

void SecurityScope::copy(int index, const QString& what) {
  if (what == u"command") {
    services_.desktop->copy(fix_.command);
    return;
  }
  const std::optional<AuditCheckData> check = checkAt(index);
  if (!check) return;
  const AppLocalizations& l = *LocalizationScope::shared().tr();
  if (what == u"name") services_.desktop->copy(nameText(l, *check));
  if (what == u"description") services_.desktop->copy(descriptionText(l, *check));
  if (what == u"value") services_.desktop->copy(valueText(l, *check));
}

}  // namespace zt::app::security
