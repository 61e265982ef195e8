#include "features/cleaner/presenters/junk_idle_view.h"

#include "features/cleaner/state/scan_notifier.h"
#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"
#include "shared/utils/local_dates.h"

namespace zt::app::cleaner {
namespace {

using records::ActivityCode;
using records::ActivityEntry;

}  // namespace

JunkIdleView junkIdleView(const ScanState& scan, const QList<ActivityEntry>& activity,
                          const ViewContext& context) {
  const AppLocalizations& l10n = context.l10n;
  JunkIdleView view;
  view.presets = scanPresetItems(scan.preset, l10n, true);
  // Without results the panel tells a scan that found nothing, or failed, from no scan yet.
  if (scan.status == ScanStatus::error) {
    view.error = true;
    view.scanTitle = l10n.cleaner_scanFailedTitle();
    view.scanDescription =
        scan.unreadCategories.isEmpty()
            ? scan.errorMessage.value_or(QString())
            : unreadCategoriesText(scan.unreadCategories, scan.unreadReason, l10n);
    view.scanButton = l10n.common_retry();
  } else if (scan.status == ScanStatus::complete) {
    view.scanTitle = l10n.cleaner_scanFoundNothing();
    view.scanDescription = l10n.cleaner_scanFoundNothingDesc();
    view.scanButton = l10n.triage_scanAgain();
  } else {
    view.scanTitle = l10n.cleaner_scanForJunk();
    view.scanDescription = l10n.cleaner_scanForJunkDesc();
    view.scanButton = l10n.cleaner_scanForJunk();
  }
  view.footLine = idleFootLine(scan.preset, activity, context);
  return view;
}

QString idleFootLine(ScanPreset preset, const QList<ActivityEntry>& activity,
                     const ViewContext& context) {
  const AppLocalizations& l10n = context.l10n;
  const ActivityEntry* last = nullptr;
  for (const ActivityEntry& entry : activity) {
    if (entry.knownCode() != ActivityCode::cleanCompleted) continue;
    if (!last || entry.timestamp > last->timestamp) last = &entry;
  }
  QStringList parts;
  parts << (last ? l10n.cleaner_lastClean(
                       shortMonthDay(last->timestamp.toLocalTime().date(), context.locale),
                       formatBytes(last->bytes().value_or(0)))
                 : l10n.cleaner_noCleanYet());
  const CategorySet covered = categoriesFor(preset);
  QStringList leftOut;
  for (ScanCategory category : kScanCategories) {
    if (junkScannable(category) && !covered.count(category)) {
      leftOut << categoryLabel(category, context);
    }
  }
  if (!leftOut.isEmpty()) parts << l10n.cleaner_leftOut(leftOut.join(QStringLiteral(", ")));
  return parts.join(QStringLiteral(" · "));
}

}  // namespace zt::app::cleaner
