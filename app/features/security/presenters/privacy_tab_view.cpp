#include "features/security/presenters/privacy_tab_view.h"

#include "core/shell/services/tarvo_platform.h"
#include "features/security/models/privacy_service_label.h"
#include "l10n/app_localizations.h"

namespace zt::app::security {

namespace {

PrivacyCardView cardOf(const PrivacyPermissionData& service, const AppLocalizations& l) {
  PrivacyCardView card;
  card.name = privacyServiceText(l, service);
  card.icon = privacyServiceIcon(service.service());
  int allowed = 0;
  for (const PrivacyAppEntry& app : service.apps()) {
    if (app.allowed()) ++allowed;
    card.apps.append({app.name(), app.identifier(), app.allowed(),
                      app.allowed() ? l.securityTabs_allowed() : l.securityTabs_denied()});
  }
  card.expandable = !card.apps.isEmpty();
  card.summary = card.expandable
                     ? l.securityTabs_privacyAllowedDenied(allowed, int(card.apps.size()) - allowed)
                     : l.securityTabs_privacyNoApps();
  card.count = card.expandable ? QString::number(card.apps.size()) : QString();
  return card;
}

}  // namespace

PrivacyTabView privacyTabView(const PrivacyState& state, TarvoPlatform platform,
                              const AppLocalizations& l) {
  PrivacyTabView view;
  view.refreshLabel = l.common_refresh();
  if (platform == TarvoPlatform::linux) {
    view.mode = QStringLiteral("linux");
    view.title = l.security_privacyAudit();
    view.message = l.securityTabs_privacyLinuxNone();
    return view;
  }
  switch (state.status) {
    case PrivacyStatus::loading:
      view.mode = QStringLiteral("loading");
      view.message = l.securityTabs_privacyLoading();
      return view;
    case PrivacyStatus::error:
      view.mode = QStringLiteral("error");
      view.title = l.securityTabs_privacyFailed();
      view.hint = l.securityTabs_privacyFdaHint();
      view.actionLabel = l.common_retry();
      return view;
    case PrivacyStatus::idle:
    case PrivacyStatus::complete:
      break;
  }
  if (state.status == PrivacyStatus::idle || state.permissions.isEmpty()) {
    view.mode = QStringLiteral("empty");
    view.title = l.security_privacyAudit();
    view.message = l.securityTabs_privacyHint();
    view.actionLabel = l.securityTabs_loadPermissions();
    return view;
  }
  view.mode = QStringLiteral("list");
  view.countText = l.securityTabs_privacyCategories(int(state.permissions.size()));
  for (const PrivacyPermissionData& service : privacyDisplayOrder(state.permissions, l)) {
    view.cards.append(cardOf(service, l));
  }
  return view;
}

}  // namespace zt::app::security
