#include "features/security/presenters/security_header_view.h"

#include "features/security/models/audit_check_text.h"
#include "features/security/models/audit_fix.h"
#include "l10n/app_localizations.h"
#include "theme/zm_glyph.h"

namespace zt::app::security {

QList<SecurityTab> securityTabs(const AppLocalizations& l) {
  namespace ZmGlyph = kit::ZmGlyph;
  return {
      {ZmGlyph::ShieldCheck, l.security_auditTab(), QStringLiteral("security.tab.audit")},
      {ZmGlyph::ShieldAlert, l.security_privacyTab(), QStringLiteral("security.tab.privacy")},
      {ZmGlyph::Hash, l.security_integrityTab(), QStringLiteral("security.tab.integrity")},
      {ZmGlyph::ScanLine, l.security_malwareTab(), QStringLiteral("security.tab.malware")},
      {ZmGlyph::Archive, l.security_quarantineTab(), QStringLiteral("security.tab.quarantine")}};
}

SecurityHeaderView securityHeaderView(const AuditState& audit, int selectedTab,
                                      const AppLocalizations& l) {
  SecurityHeaderView view;
  view.title = l.security_title();
  view.tabs = securityTabs(l);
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
