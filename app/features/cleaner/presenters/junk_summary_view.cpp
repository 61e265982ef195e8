#include "features/cleaner/presenters/junk_summary_view.h"

#include <algorithm>

#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"

namespace zt::app::cleaner {
namespace {

constexpr qsizetype kShownFailureLines = 10;

qint64 unitDivisor(const QString& unit) {
  if (unit == QLatin1String("TB")) return 1099511627776LL;
  if (unit == QLatin1String("GB")) return 1073741824LL;
  if (unit == QLatin1String("MB")) return 1048576LL;
  if (unit == QLatin1String("KB")) return 1024LL;
  return 1;
}

QStringList summaryLines(const CleanState& clean, const CleanSummary& summary,
                         const ViewContext& context) {
  const AppLocalizations& l10n = context.l10n;
  QStringList lines;
  // A clean of command removals alone says nothing about files.
  if (!(summary.removedCount < 1 && summary.toolRemovals != 0)) {
    const QString items = l10n.cleaner_itemCount(countArgument(summary.removedCount));
    lines << (clean.toTrash ? l10n.cleaner_summaryTrash(context.platform, items)
                            : l10n.cleaner_summaryDelete(items));
  }
  if (summary.toolRemovals > 0) {
    lines << l10n.cleaner_summaryToolRemovals(countArgument(summary.toolRemovals));
  }
  QList<ToolFailure> seen;
  for (const ToolFailure& failure : summary.toolFailures) {
    if (seen.contains(failure)) continue;
    seen << failure;
    lines << l10n.cleaner_toolFailure(failure.code, failure.tool);
  }
  const qint64 itemFailures = summary.failedCount - summary.toolFailures.size();
  if (itemFailures > 0) lines << l10n.cleaner_itemsNotRemoved(countArgument(itemFailures));
  // Each path that stayed, with the reason the core gave for it.
  const qsizetype shown = std::min<qsizetype>(summary.failureLines.size(), kShownFailureLines);
  for (qsizetype i = 0; i < shown; ++i) lines << oneLine(summary.failureLines.at(i).trimmed());
  if (summary.failureLines.size() > shown) {
    lines << l10n.cleaner_moreNotRemoved(countArgument(summary.failureLines.size() - shown));
  }
  return lines;
}

QList<JunkSummaryRow> categoryRows(const CleanSummary& summary, const ViewContext& context) {
  CategoryTotals sorted = summary.bytesByCategory;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  QList<JunkSummaryRow> rows;
  for (const auto& [category, bytes] : sorted) {
    rows << JunkSummaryRow{
        categoryLabel(category, context),
        context.l10n.cleaner_itemCount(countArgument(totalIn(summary.removedByCategory, category))),
        formatBytes(bytes)};
  }
  return rows;
}

QList<JunkFigureTile> spaceTiles(const CleanState& clean,
                                 const std::optional<records::MissionRecord>& record,
                                 const AppLocalizations& l10n) {
  QList<JunkFigureTile> tiles;
  if (clean.freeAfter) {
    tiles << JunkFigureTile{
        l10n.cleaner_freeNow(), formatBytes(*clean.freeAfter),
        clean.freeBefore ? l10n.cleaner_freeWas(formatBytes(*clean.freeBefore)) : QString()};
  }
  if (record && record->enabled) {
    tiles << JunkFigureTile{l10n.dash_missionRecord(), formatBytes(record->reclaimedBytes),
                            l10n.cleaner_recordTotal()};
  }
  return tiles;
}

}  // namespace

JunkSummaryView junkSummaryView(const CleanState& clean,
                                const std::optional<records::MissionRecord>& record,
                                const ViewContext& context) {
  const AppLocalizations& l10n = context.l10n;
  const CleanSummary summary = clean.summary.value_or(CleanSummary{});
  const QString unit = splitBytes(summary.freedBytes).unit;
  const qint64 divisor = unitDivisor(unit);
  const qint64 durationMs =
      clean.startedAt && clean.finishedAt ? clean.startedAt->msecsTo(*clean.finishedAt) : 0;

  JunkSummaryView view;
  // A clean that left items behind never reads as plainly finished.
  view.warning = summary.failedCount > 0;
  view.header = view.warning ? l10n.cleaner_finishedWithFailures(clockText(durationMs, context))
                             : l10n.cleaner_finished(clockText(durationMs, context));
  view.countTarget = double(summary.freedBytes) / double(divisor);
  view.decimals = divisor == 1 ? 0 : 1;
  view.unitText = unit + QLatin1Char(' ') + l10n.cleaner_returnedSuffix();
  view.lines = summaryLines(clean, summary, context);
  view.rows = categoryRows(summary, context);
  view.tiles = spaceTiles(clean, record, l10n);
  view.showOpenTrash = clean.toTrash;
  view.openTrashLabel = l10n.cleaner_openTrash(context.platform);
  view.doneLabel = l10n.common_done();
  return view;
}

}  // namespace zt::app::cleaner
