#include "features/security/presenters/security_header_view.h"

#include "features/security/models/audit_check_text.h"
#include "features/security/models/audit_fix.h"
#include "l10n/app_localizations.h"
#include "theme/zm_glyph.h"

namespace zt::app::security {

SecurityHeaderView securityHeaderView(const AuditState& audit, int selectedTab,
                                      const AppLocalizations& l) {
  SecurityHeaderView view;
  view.title = l.security_title();
  view.tabs = {{static_cast<int>(kit::ZmGlyph::ShieldCheck), l.security_auditTab(),
                QStringLiteral("security.tab.audit")}};
  view.showFullCheck = selectedTab == kAuditTab && audit.result.has_value();
  view.fullCheckEnabled = audit.status != AuditStatus::scanning;
  view.fullCheckLabel = l.security_runFullCheck();
  return view;
}

QColor securityAccent(bool dark) { return dark ? QColor(0xFFC28673) : QColor(0xFF7F4938); }

AuditFixDialogView auditFixDialogView(const AuditCheckData& check, const AppLocalizations& l) {
  const AuditFixSteps steps = auditFixSteps(l, check.fixAction().value_or(QString()));
  AuditFixDialogView view;
  view.title = nameText(l, check);
  view.text = steps.text;
  view.hasCommand = steps.command.has_value();
  view.command = steps.command.value_or(QString());
  view.note = l.auditFix_notRunForYou();
  view.copyLabel = l.auditFix_copy();
  view.copiedLabel = l.auditFix_copied();
  view.closeLabel = l.common_close();
  return view;
}

}  // namespace zt::app::security
