#include "features/apps/models/linux_plan.h"

#include "l10n/app_localizations.h"

namespace zt::app::apps {

std::optional<LinuxPlan> parseLinuxPlan(const QString& plan) {
  const qsizetype lineEnd = plan.indexOf(u'\n');
  const QString first = lineEnd < 0 ? plan : plan.left(lineEnd);
  const qsizetype colon = first.indexOf(u':');
  if (colon < 0) return std::nullopt;
  return LinuxPlan{first.left(colon), first.mid(colon + 1),
                   lineEnd < 0 ? QString() : plan.mid(lineEnd + 1).trimmed()};
}

std::optional<QString> linuxPlanText(bool planRead, const std::optional<QString>& plan,
                                     const AppLocalizations& l) {
  if (!planRead) return std::nullopt;
  if (!plan) return l.apps_uninstallSheet_linuxUnknown();
  const std::optional<LinuxPlan> parsed = parseLinuxPlan(*plan);
  if (!parsed) return std::nullopt;
  QString target = parsed->target;
  if (parsed->kind == u"appimage") target = target.mid(target.lastIndexOf(u'/') + 1);
  return l.apps_uninstallSheet_linuxPlan(parsed->kind, target);
}

}  // namespace zt::app::apps
