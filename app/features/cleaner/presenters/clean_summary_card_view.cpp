#include "features/cleaner/presenters/clean_summary_card_view.h"

#include "features/cleaner/models/junk_glyphs.h"
#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"

namespace zt::app::cleaner {

CleanSummaryCardView cleanSummaryCardView(const CleanState& clean, const ViewContext& context) {
  const AppLocalizations& l10n = context.l10n;
  const CleanSummary summary = clean.summary.value_or(CleanSummary{});
  CleanSummaryCardView view;
  view.failed = clean.status == CleanStatus::error;
  view.hasSummary = clean.summary.has_value();
  view.failureTitle = l10n.cleaner_cleanFailed();
  view.failureBody = clean.errorMessage ? l10n.cleaner_cleanFailedDetail(*clean.errorMessage)
                                        : l10n.cleaner_cleanFailed();
  view.freedText = l10n.cleaner_freed(formatBytes(summary.freedBytes));
  view.deletedText = l10n.cleaner_removedItemCount(countArgument(summary.itemsRemoved()));
  for (const auto& [category, bytes] : summary.bytesByCategory) {
    view.rows << CleanSummaryCardRow{categoryIcon(category), categoryLabel(category, context),
                                     formatBytes(bytes)};
  }
  if (summary.failedCount > 0) {
    view.alertText = l10n.cleaner_itemsNotRemoved(countArgument(summary.failedCount));
  }
  view.doneLabel = l10n.common_done();
  return view;
}

}  // namespace zt::app::cleaner
