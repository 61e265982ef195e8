#include "features/cleaner/presenters/junk_cleaning_view.h"

#include <algorithm>

#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"

namespace zt::app::cleaner {

JunkCleaningView junkCleaningView(const CleanState& clean, const ViewContext& context) {
  const AppLocalizations& l10n = context.l10n;
  const ByteParts freed = splitBytes(clean.freedBytes);
  const qint64 categories =
      std::clamp<qint64>(clean.categoriesDone + 1, 1, std::max<qint64>(1, clean.totalCategories));
  const double progress = std::clamp(clean.progress, 0.0, 1.0);

  JunkCleaningView view;
  // What happens to the item under way: a removal by its own tool never goes to the Trash.
  view.caption = clean.currentIsCommand ? l10n.cleaner_removingByTool()
                 : clean.toTrash        ? l10n.cleaner_movingTo(context.platform)
                                        : l10n.cleaner_deletingForGood();
  view.title = clean.currentCategory ? categoryLabel(*clean.currentCategory, context)
                                     : l10n.cleaner_cleanPreparing();
  view.startedAt = clean.startedAt.value_or(QDateTime());
  view.returnedCaption = l10n.cleaner_returned();
  view.figureNumber = freed.number;
  view.figureUnit =
      freed.unit + QLatin1Char(' ') + l10n.cleaner_statOfTotal(formatBytes(clean.totalBytes));
  view.stats = {
      JunkFigureTile{l10n.cleaner_tileItems(),
                     l10n.cleaner_nOfM(decimalText(clean.processedFiles, context),
                                       decimalText(clean.totalFiles, context)),
                     {}},
      JunkFigureTile{
          l10n.cleaner_categoriesLabel(),
          l10n.cleaner_nOfM(QString::number(categories), QString::number(clean.totalCategories)),
          {}},
  };
  if (clean.errorCount > 0) {
    view.stats << JunkFigureTile{
        l10n.cleaner_statErrors(), decimalText(clean.errorCount, context), {}};
  }
  view.progress = progress;
  view.percentText = QString::number(static_cast<int>(progress * 100)) + QLatin1Char('%');
  view.currentPath = tildePath(clean.currentPath.value_or(QString()), context.home);
  view.stopNote = l10n.cleaner_stopNote();
  view.stopLabel = stopCleaningLabel(false, l10n);
  view.stoppingLabel = stopCleaningLabel(true, l10n);
  return view;
}

QString stopCleaningLabel(bool stopping, const AppLocalizations& l10n) {
  return stopping ? l10n.cleanerStopping() : l10n.cleanerStopCleaning();
}

}  // namespace zt::app::cleaner
