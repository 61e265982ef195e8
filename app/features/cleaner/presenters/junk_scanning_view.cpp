#include "features/cleaner/presenters/junk_scanning_view.h"

#include <QSet>
#include <algorithm>

#include "features/cleaner/presenters/scan_preset_items.h"
#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"

namespace zt::app::cleaner {
namespace {

QString phaseLabel(JunkPhase phase, const AppLocalizations& l10n) {
  switch (phase) {
    case JunkPhase::system:
      return l10n.cleaner_phaseSystem();
    case JunkPhase::user:
      return l10n.cleaner_phaseUser();
    case JunkPhase::developer:
      return l10n.cleaner_phaseDeveloper();
    case JunkPhase::apps:
      return l10n.cleaner_phaseApps();
    case JunkPhase::downloads:
      return l10n.cleaner_phaseDownloads();
  }
  return {};
}

// The 1-based number of the running phase, else of the first one not done yet.
int activePhaseNumber(const QList<JunkPhaseRow>& rows) {
  qsizetype done = 0;
  for (qsizetype i = 0; i < rows.size(); ++i) {
    if (rows[i].state == QLatin1String("running")) return static_cast<int>(i + 1);
    if (rows[i].state == QLatin1String("done")) ++done;
  }
  return static_cast<int>(std::clamp<qsizetype>(done + 1, 1, std::max<qsizetype>(1, rows.size())));
}

// The chart's unit: KB below a megabyte, MB below a gigabyte, else GB.
double chartUnit(qint64 bytes) {
  if (bytes < 1048576) return 1024.0;
  if (bytes < 1073741824) return 1048576.0;
  return 1073741824.0;
}

QStringList tildePaths(const QStringList& paths, const ViewContext& context) {
  QStringList shown;
  for (const QString& path : paths) shown << tildePath(path, context.home);
  return shown;
}

}  // namespace

QList<JunkPhaseRow> junkPhaseRows(const ScanState& scan, const ViewContext& context) {
  QList<JunkPhase> phases;
  for (ScanCategory category : scan.planned) {
    if (!phases.contains(phaseOf(category))) phases << phaseOf(category);
  }
  QSet<ScanCategory> scanned;
  for (const FoundRecord& record : scan.found) scanned.insert(record.category);

  QList<JunkPhaseRow> rows;
  QList<std::optional<qint64>> starts;
  for (JunkPhase phase : phases) {
    QList<ScanCategory> members;
    for (ScanCategory category : scan.planned) {
      if (phaseOf(category) == phase) members << category;
    }
    const auto done = std::count_if(members.begin(), members.end(),
                                    [&](ScanCategory c) { return scanned.contains(c); });
    JunkPhaseRow row;
    row.label = phaseLabel(phase, context.l10n);
    row.state = QStringLiteral("waiting");
    row.progress = double(done) / double(members.size());
    if (done == members.size()) {
      row.state = QStringLiteral("done");
    } else if (scan.currentCategory && phaseOf(*scan.currentCategory) == phase) {
      row.state = QStringLiteral("running");
    }
    std::optional<qint64> start;
    if (row.state != QLatin1String("waiting")) {
      const auto first = scan.planned.indexOf(members.first());
      start = first > 0 && scan.found.size() >= first ? scan.found[first - 1].atMs : 0;
    }
    for (const FoundRecord& record : scan.found) {
      if (phaseOf(record.category) != phase) continue;
      row.found << JunkSizedLine{categoryLabel(record.category, context),
                                 formatBytes(record.bytes)};
    }
    rows << row;
    starts << start;
  }

  qsizetype active = -1;
  for (qsizetype i = 0; i < rows.size() && active < 0; ++i) {
    if (rows[i].state == QLatin1String("running")) active = i;
  }
  if (active < 0) {
    active = std::count_if(rows.begin(), rows.end(),
                           [](const JunkPhaseRow& r) { return r.state == QLatin1String("done"); });
  }
  for (qsizetype i = 0; i < rows.size(); ++i) {
    rows[i].time = starts[i]     ? clockText(*starts[i], context)
                   : i == active ? context.l10n.cleaner_phaseNext()
                                 : QString();
    rows[i].last = i == rows.size() - 1;
  }
  return rows;
}

JunkScanningView junkScanningView(const ScanState& scan, const ViewContext& context) {
  const AppLocalizations& l10n = context.l10n;
  // What the running category has measured counts at once, not only when it closes.
  const qint64 bytes = scan.runningBytes();
  const ByteParts figure = splitBytes(bytes);
  const qint64 seconds =
      scan.startedAt ? std::max<qint64>(0, scan.startedAt->secsTo(context.now)) : 0;
  const qint64 rate = seconds < 1 ? 0 : bytes / seconds;
  const bool reading = !scan.reading.isEmpty();
  const QStringList justFound = scan.found.isEmpty() ? QStringList() : scan.found.last().paths;

  JunkScanningView view;
  view.sequenceTitle = l10n.cleaner_sequence();
  view.phases = junkPhaseRows(scan, context);
  view.phaseTrailer =
      l10n.cleaner_phaseOf(activePhaseNumber(view.phases), countArgument(view.phases.size()));
  view.soundNote = l10n.cleaner_soundNote();
  view.foundCaption = l10n.cleaner_foundSoFar();
  view.figureNumber = figure.number;
  view.figureUnit = figure.unit;
  view.stepText = scan.currentCategory
                      ? l10n.cleaner_scanningCategory(categoryLabel(*scan.currentCategory, context))
                      : l10n.cleaner_scanStarting();
  view.elapsedCaption = l10n.cleaner_tileElapsed();
  view.startedAt = scan.startedAt.value_or(QDateTime());
  view.trajectoryCaption = l10n.cleaner_trajectory();

  // The chart draws the finished categories only, in the unit of their own total.
  const double unit = chartUnit(scan.foundBytes());
  view.chartPoints = {QPointF(0, 0)};
  double running = 0;
  double yTop = 0;
  for (const FoundRecord& record : scan.found) {
    running += double(record.bytes);
    view.chartPoints << QPointF(double(record.atMs) / 1000.0, running / unit);
    yTop = std::max(yTop, running / unit);
  }
  const double xLast = view.chartPoints.last().x();
  view.chartXMax = xLast > 0 ? xLast : 1.0;
  view.chartYMax = yTop > 0 ? yTop * 1.15 : 1.0;

  view.tiles = {
      JunkFigureTile{l10n.cleaner_tileRate(), formatBytes(rate) + QStringLiteral("/s"), {}},
      JunkFigureTile{l10n.cleaner_tileFiles(), decimalText(scan.countedFiles, context), {}},
      JunkFigureTile{l10n.cleaner_tileDepth(), scanPresetLabel(scan.preset, l10n), {}},
  };
  view.readingTitle = reading ? l10n.cleaner_nowReading() : l10n.cleaner_justFound();
  view.readingTrailer =
      reading ? l10n.cleaner_entriesRead(decimalText(scan.entriesRead, context)) : QString();
  view.readingPaths = tildePaths(reading ? scan.reading : justFound, context);
  view.readingEmpty = reading || !justFound.isEmpty() ? QString() : l10n.cleaner_justFoundEmpty();
  view.nothingRemovedTitle = l10n.cleaner_nothingRemovedTitle();
  view.nothingRemovedBody = l10n.cleaner_nothingRemovedBody();
  return view;
}

}  // namespace zt::app::cleaner
