#include "features/cleaner/presenters/browser_views.h"

#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"
#include "theme/zm_glyph.h"

namespace zt::app::cleaner {
namespace {

BrowserCardView cardView(BrowserKind browser, const QList<BrowserDataItem>& items,
                         const BrowserCleanState& state, const ViewContext& context) {
  const AppLocalizations& l10n = context.l10n;
  BrowserCardView card;
  card.browser = static_cast<int>(browser);
  card.key = QStringLiteral("cleaner.browsers.") + browserName(browser);
  card.icon = browser == BrowserKind::safari ? kit::ZmGlyph::Gauge : kit::ZmGlyph::Globe;
  card.name = browserDisplayName(browser);
  qint64 total = 0;
  int selected = 0;
  for (const BrowserDataItem& item : items) {
    total += item.size;
    const bool on = state.selectedItems.contains(item.key());
    selected += on ? 1 : 0;
    card.rows << BrowserRowView{item.key(), browserDataGlyph(item.type),
                                BrowserDataTypeLabel::label(item.type, l10n),
                                formatBytes(item.size), on};
  }
  card.allSelected = !items.isEmpty() && selected == items.size();
  card.anySelected = selected > 0;
  card.subtitle = l10n.cleaner_browserDataTypes(countArgument(items.size()), formatBytes(total));
  if (card.anySelected && !card.allSelected) {
    card.subtitle += QStringLiteral(" · ") + l10n.cleaner_browserSelectedCount(selected);
  }
  if (state.openBrowsers.contains(browser)) card.openText = l10n.cleaner_browserOpen(card.name);
  return card;
}

void describeOutcome(BrowsersTabView& view, const BrowserCleanState& state,
                     const AppLocalizations& l10n) {
  if (state.isCleaning) return;
  if (state.cleanedCount > 0) {
    view.cleanedText = l10n.cleaner_browsersCleaned(countArgument(state.cleanedCount),
                                                    formatBytes(state.cleanedBytes));
  }
  if (state.processCheckFailed) view.processCheckText = l10n.cleaner_browsersProcessCheckFailed();
  if (!state.refusedBrowsers.isEmpty()) {
    QStringList names;
    for (BrowserKind browser : state.refusedBrowsers) names << browserDisplayName(browser);
    view.refusedText = l10n.cleaner_browsersRefusedRunning(names.join(QStringLiteral(", ")));
  }
  if (state.failedCount > 0) view.failedText = l10n.cleaner_browsersCleanFailed(state.failedCount);
}

}  // namespace

int browserDataGlyph(BrowserDataType type) {
  switch (type) {
    case BrowserDataType::cache:
      return kit::ZmGlyph::Archive;
    case BrowserDataType::cookies:
      return kit::ZmGlyph::Cookie;
    case BrowserDataType::history:
      return kit::ZmGlyph::Clock;
    case BrowserDataType::sessions:
      return kit::ZmGlyph::Layers2;
    case BrowserDataType::localStorage:
      return kit::ZmGlyph::HardDrive;
    case BrowserDataType::serviceWorkers:
      return kit::ZmGlyph::Cpu;
  }
  return kit::ZmGlyph::File;
}

BrowsersTabView browsersTabView(const BrowserCleanState& state, const ViewContext& context) {
  const AppLocalizations& l10n = context.l10n;
  BrowsersTabView view;
  view.title = l10n.cleaner_categoryBrowserData();
  view.hasData = state.data && !state.data->isEmpty();
  if (view.hasData) {
    view.summary = l10n.cleaner_browsersSummary(countArgument(state.data->size()),
                                                formatBytes(state.totalSize()));
    view.note = l10n.cleaner_browsersDefaultNote();
    for (const auto& [browser, items] : *state.data) {
      view.cards << cardView(browser, items, state, context);
    }
  }
  view.selectLabel =
      state.selectedItems.isEmpty() ? l10n.cleaner_selectAll() : l10n.cleaner_deselectAll();
  view.scanning = state.isScanning;
  view.scanLabel = state.isScanning ? l10n.cleaner_scanningShort()
                   : state.data     ? l10n.triage_scanAgain()
                                    : l10n.cleaner_scan();
  describeOutcome(view, state, l10n);
  view.content = view.hasData                      ? QStringLiteral("list")
                 : state.isScanning && !state.data ? QStringLiteral("scanning")
                                                   : QStringLiteral("empty");
  view.scanningText = l10n.cleaner_browsersScanning();
  view.emptyTitle = l10n.cleaner_browsersEmptyTitle();
  view.emptyHint = l10n.cleaner_browsersEmptyHint();
  view.showFooter = !state.selectedItems.isEmpty();
  // One figure for the footer, the button and the confirmation: what a clean takes, which
  // leaves out what an open browser holds.
  const int cleanable = countArgument(state.cleanableCount());
  const QString cleanableSize = formatBytes(state.cleanableSize());
  const QList<BrowserKind> skipped = state.skippedBrowsers();
  if (skipped.isEmpty()) {
    view.selectedSummary = l10n.cleaner_browsersSelectedSummary(cleanable, cleanableSize);
  } else {
    view.selectedSummary = l10n.cleaner_browsersCleanableSummary(
        cleanable, countArgument(state.selectedItems.size()), cleanableSize);
    QStringList names;
    for (BrowserKind browser : skipped) names << browserDisplayName(browser);
    view.skippedText = l10n.cleaner_browsersSkippedOpen(names.join(QStringLiteral(", ")));
  }
  view.cleaning = state.isCleaning;
  view.canClean = !state.isCleaning && cleanable > 0;
  view.cleanLabel =
      state.isCleaning ? l10n.cleaner_cleaningShort() : l10n.cleaner_cleanSize(cleanableSize);
  return view;
}

TabConfirmView browsersConfirmView(const BrowserCleanState& state, bool toTrash,
                                   const ViewContext& context) {
  const AppLocalizations& l10n = context.l10n;
  const int count = countArgument(state.cleanableCount());
  const QString size = formatBytes(state.cleanableSize());
  QString body = toTrash ? l10n.cleaner_browsersConfirmTrash(context.platform, count, size)
                         : l10n.cleaner_browsersConfirmDelete(count, size);
  // What an open browser keeps is said before the clean starts, not after.
  const QList<BrowserKind> skipped = state.skippedBrowsers();
  if (!skipped.isEmpty()) {
    QStringList names;
    for (BrowserKind browser : skipped) names << browserDisplayName(browser);
    body +=
        QStringLiteral("\n\n") + l10n.cleaner_browsersSkippedOpen(names.join(QStringLiteral(", ")));
  }
  return {l10n.cleaner_browsersConfirmTitle(), body, l10n.common_cancel(), l10n.cleaner_clean()};
}

int browserColumns(double width) {
  if (width >= 1000) return 3;
  if (width >= 640) return 2;
  return 1;
}

}  // namespace zt::app::cleaner
