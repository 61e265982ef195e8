#include "features/apps/models/linux_plan.h"

#include "l10n/app_localizations.h"

namespace zt::app::apps {

std::optional<QString> linuxPlanText(bool planRead, const std::optional<QString>& plan,
                                     const AppLocalizations& l) {
  if (!planRead) return std::nullopt;
  if (!plan) return l.apps_uninstallSheet_linuxUnknown();
  const qsizetype colon = plan->indexOf(u':');
  if (colon < 0) return std::nullopt;
  const QString kind = plan->left(colon);
  QString target = plan->mid(colon + 1);
  if (kind == u"appimage") target = target.mid(target.lastIndexOf(u'/') + 1);
  return l.apps_uninstallSheet_linuxPlan(kind, target);
}

}  // namespace zt::app::apps
