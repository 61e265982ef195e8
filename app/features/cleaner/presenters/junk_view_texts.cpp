#include "features/cleaner/presenters/junk_view_texts.h"

#include <QColor>
#include <QPointF>
#include <QSet>
#include <algorithm>

#include "core/shell/services/tarvo_platform.h"
#include "core/shell/shell_texts.h"
#include "features/cleaner/models/category_icon.h"
#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"
#include "shared/utils/utils_qml.h"

namespace zt::app::cleaner {
namespace {

using records::ActivityCode;
using records::ActivityEntry;

constexpr int kTrashGlyph = 57742;
constexpr int kStopGlyph = 57703;
constexpr int kScanGlyph = 57944;
constexpr int kPermanentGlyph = 57639;
constexpr int kCommandGlyph = 57729;
constexpr int kDoneGlyph = 57452;
constexpr int kSuccessGlyph = 57894;
constexpr int kRescanGlyph = 57669;
constexpr int kCloseGlyph = 57778;

QString label(ScanCategory category, const ViewContext& context) {
  return ScanCategoryLabel::label(category, context.l10n);
}

QString decimal(qint64 value, const ViewContext& context) { return context.locale.toString(value); }

QString clockText(qint64 milliseconds, const ViewContext& context) {
  return context.l10n.nav_runningClock(shell_texts::missionClock(milliseconds / 1000));
}

int countArg(qint64 count) { return static_cast<int>(std::clamp<qint64>(count, 0, INT32_MAX)); }

QString presetLabel(ScanPreset preset, const AppLocalizations& l10n) {
  switch (preset) {
    case ScanPreset::quick:
      return l10n.cleaner_presetQuick();
    case ScanPreset::standard:
      return l10n.cleaner_presetStandard();
    case ScanPreset::deep:
      return l10n.cleaner_presetDeep();
  }
  return {};
}

QString presetDescription(ScanPreset preset, const AppLocalizations& l10n) {
  switch (preset) {
    case ScanPreset::quick:
      return l10n.cleaner_presetQuickDesc();
    case ScanPreset::standard:
      return l10n.cleaner_presetStandardDesc();
    case ScanPreset::deep:
      return l10n.cleaner_presetDeepDesc();
  }
  return {};
}

int presetIcon(ScanPreset preset) {
  switch (preset) {
    case ScanPreset::quick:
      return 57780;  // zap
    case ScanPreset::standard:
      return 57452;  // check
    case ScanPreset::deep:
      return 57681;  // search
  }
  return 0;
}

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

QVariantList presetItems(ScanPreset current, const ViewContext& context, bool withDescription) {
  QVariantList items;
  for (ScanPreset preset : {ScanPreset::quick, ScanPreset::standard, ScanPreset::deep}) {
    QVariantMap item{{QStringLiteral("value"), static_cast<int>(preset)},
                     {QStringLiteral("label"), presetLabel(preset, context.l10n)},
                     {QStringLiteral("icon"), presetIcon(preset)},
                     {QStringLiteral("selected"), preset == current}};
    if (withDescription)
      item.insert(QStringLiteral("description"), presetDescription(preset, context.l10n));
    items << item;
  }
  return items;
}

QVariantList tildePaths(const QStringList& paths, const ViewContext& context) {
  QVariantList shown;
  for (const QString& path : paths) shown << tildePath(path, context.home);
  return shown;
}

QString monthDay(const QDateTime& time, const QLocale& locale) {
  const bool monthFirst = locale.language() == QLocale::English;
  return locale.toString(time.toLocalTime().date(),
                         monthFirst ? QStringLiteral("MMM d") : QStringLiteral("d MMM"));
}

// The chart's unit: KB below a megabyte, MB below a gigabyte, else GB.
double chartUnit(qint64 bytes) {
  if (bytes < 1048576) return 1024.0;
  if (bytes < 1073741824) return 1048576.0;
  return 1073741824.0;
}

qint64 unitDivisor(const QString& unit) {
  if (unit == QLatin1String("TB")) return 1099511627776LL;
  if (unit == QLatin1String("GB")) return 1073741824LL;
  if (unit == QLatin1String("MB")) return 1048576LL;
  if (unit == QLatin1String("KB")) return 1024LL;
  return 1;
}

qint64 totalFor(const CategoryTotals& totals, ScanCategory category) {
  for (const auto& [key, value] : totals) {
    if (key == category) return value;
  }
  return 0;
}

}  // namespace

QString platformTextArgument() {
  switch (currentPlatform()) {
    case TarvoPlatform::macOS:
      return QStringLiteral("macos");
    case TarvoPlatform::windows:
      return QStringLiteral("windows");
    case TarvoPlatform::linux:
      return QStringLiteral("linux");
  }
  return QStringLiteral("linux");
}

std::optional<QString> homeForDisplay() {
  for (const char* name : {"HOME", "USERPROFILE"}) {
    if (qEnvironmentVariableIsSet(name)) {
      const QString value = qEnvironmentVariable(name);
      return value.isEmpty() ? std::nullopt : std::optional<QString>(value);
    }
  }
  return std::nullopt;
}

QString tildePath(const QString& path, const std::optional<QString>& home) {
  if (!home || home->isEmpty() || !path.startsWith(*home)) return path;
  return QLatin1Char('~') + path.mid(home->size());
}

QVariantMap junkGlyphs() {
  return {{QStringLiteral("trash"), kTrashGlyph},
          {QStringLiteral("rescan"), kRescanGlyph},
          {QStringLiteral("close"), kCloseGlyph},
          {QStringLiteral("stop"), kStopGlyph},
          {QStringLiteral("placeholder"), 57559},  // folder
          {QStringLiteral("chevron"), 57455},      // chevron-right
          {QStringLiteral("file"), 57536},         // file
          {QStringLiteral("note"), 57593},         // info
          {QStringLiteral("check"), kDoneGlyph},
          {QStringLiteral("sortDown"), 57415},  // arrow-down-wide-narrow: largest or oldest first
          {QStringLiteral("sortUp"), 57420},    // arrow-up-narrow-wide: smallest or newest first
          {QStringLiteral("filtersOff"), 58293}};  // filter-x
}

int downloadKindIcon(const QString& kindId) {
  if (kindId == QLatin1String("installer")) return 57519;   // disc
  if (kindId == QLatin1String("archive")) return 57409;     // archive
  if (kindId == QLatin1String("incomplete")) return 58136;  // file-down
  if (kindId == QLatin1String("duplicate")) return 57502;   // copy
  if (kindId == QLatin1String("folder")) return 57559;      // folder
  return 57536;                                             // file
}

QColor cleanerAccent(bool dark) {
  return QColor(dark ? QStringLiteral("#739762") : QStringLiteral("#4B6C3A"));
}

QVariantMap pageHeaderView(const ScanState& scan, const ViewContext& context) {
  const AppLocalizations& l10n = context.l10n;
  const bool scanning = scan.status == ScanStatus::scanning;
  const QVariantMap junkTab{{QStringLiteral("icon"), kTrashGlyph},
                            {QStringLiteral("label"), l10n.cleaner_tabJunk()},
                            {QStringLiteral("key"), QStringLiteral("cleaner.tab.junk")}};
  return {
      {QStringLiteral("title"), l10n.cleaner_title()},
      {QStringLiteral("tabs"), QVariantList{junkTab}},
      {QStringLiteral("showStop"), scanning},
      {QStringLiteral("stopEnabled"), !scan.stopping},
      {QStringLiteral("stopLabel"), l10n.cleaner_stopScan()},
      {QStringLiteral("stopIcon"), kStopGlyph},
      {QStringLiteral("presets"), presetItems(scan.preset, context, false)},
      {QStringLiteral("preset"), static_cast<int>(scan.preset)},
      {QStringLiteral("presetsEnabled"), !scanning},
  };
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
  parts << (last ? l10n.cleaner_lastClean(monthDay(last->timestamp, context.locale),
                                          formatBytes(last->bytes().value_or(0)))
                 : l10n.cleaner_noCleanYet());
  const CategorySet covered = categoriesFor(preset);
  QStringList leftOut;
  for (ScanCategory category : kScanCategories) {
    if (junkScannable(category) && !covered.count(category)) leftOut << label(category, context);
  }
  if (!leftOut.isEmpty()) parts << l10n.cleaner_leftOut(leftOut.join(QStringLiteral(", ")));
  return parts.join(QStringLiteral(" · "));
}

QVariantMap idleView(const ScanState& scan, const QList<ActivityEntry>& activity,
                     const ViewContext& context) {
  const AppLocalizations& l10n = context.l10n;
  return {
      {QStringLiteral("presets"), presetItems(scan.preset, context, true)},
      {QStringLiteral("scanIcon"), kScanGlyph},
      {QStringLiteral("scanTitle"), l10n.cleaner_scanForJunk()},
      {QStringLiteral("scanDescription"), l10n.cleaner_scanForJunkDesc()},
      {QStringLiteral("scanButton"), l10n.cleaner_scanForJunk()},
      {QStringLiteral("footLine"), idleFootLine(scan.preset, activity, context)},
  };
}

QVariantList junkPhaseRows(const ScanState& scan, const ViewContext& context) {
  QList<JunkPhase> phases;
  for (ScanCategory category : scan.planned) {
    if (!phases.contains(phaseOf(category))) phases << phaseOf(category);
  }
  QSet<ScanCategory> scanned;
  for (const FoundRecord& record : scan.found) scanned.insert(record.category);

  struct Row {
    JunkPhase phase;
    QString state;
    double progress;
    std::optional<qint64> startMs;
    QVariantList found;
  };
  QList<Row> rows;
  for (JunkPhase phase : phases) {
    QList<ScanCategory> members;
    for (ScanCategory category : scan.planned) {
      if (phaseOf(category) == phase) members << category;
    }
    const auto done = std::count_if(members.begin(), members.end(),
                                    [&](ScanCategory c) { return scanned.contains(c); });
    Row row{
        phase, QStringLiteral("waiting"), double(done) / double(members.size()), std::nullopt, {}};
    if (done == members.size()) {
      row.state = QStringLiteral("done");
    } else if (scan.currentCategory && phaseOf(*scan.currentCategory) == phase) {
      row.state = QStringLiteral("running");
    }
    if (row.state != QLatin1String("waiting")) {
      const auto first = scan.planned.indexOf(members.first());
      row.startMs = first > 0 && scan.found.size() >= first ? scan.found[first - 1].atMs : 0;
    }
    for (const FoundRecord& record : scan.found) {
      if (phaseOf(record.category) != phase) continue;
      row.found << QVariantMap{{QStringLiteral("label"), label(record.category, context)},
                               {QStringLiteral("size"), formatBytes(record.bytes)}};
    }
    rows << row;
  }

  qsizetype active = -1;
  for (qsizetype i = 0; i < rows.size() && active < 0; ++i) {
    if (rows[i].state == QLatin1String("running")) active = i;
  }
  if (active < 0) {
    active = std::count_if(rows.begin(), rows.end(),
                           [](const Row& r) { return r.state == QLatin1String("done"); });
  }

  QVariantList shown;
  for (qsizetype i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    const QString time = row.startMs   ? clockText(*row.startMs, context)
                         : i == active ? context.l10n.cleaner_phaseNext()
                                       : QString();
    shown << QVariantMap{{QStringLiteral("label"), phaseLabel(row.phase, context.l10n)},
                         {QStringLiteral("state"), row.state},
                         {QStringLiteral("time"), time},
                         {QStringLiteral("progress"), row.progress},
                         {QStringLiteral("found"), row.found},
                         {QStringLiteral("last"), i == rows.size() - 1}};
  }
  return shown;
}

namespace {

int activePhaseNumber(const QVariantList& rows) {
  qsizetype done = 0;
  for (qsizetype i = 0; i < rows.size(); ++i) {
    const QString state = rows[i].toMap().value(QStringLiteral("state")).toString();
    if (state == QLatin1String("running")) return static_cast<int>(i + 1);
    if (state == QLatin1String("done")) ++done;
  }
  return static_cast<int>(std::clamp<qsizetype>(done + 1, 1, std::max<qsizetype>(1, rows.size())));
}

}  // namespace

QVariantMap scanningView(const ScanState& scan, const ViewContext& context) {
  const AppLocalizations& l10n = context.l10n;
  const QVariantList phases = junkPhaseRows(scan, context);
  const qint64 bytes = scan.foundBytes();
  const QVariantMap split = TarvoFormat::sizeSplit(static_cast<double>(bytes));
  const qint64 seconds =
      scan.startedAt ? std::max<qint64>(0, scan.startedAt->secsTo(context.now)) : 0;
  const qint64 rate = seconds < 1 ? 0 : bytes / seconds;

  const double unit = chartUnit(bytes);
  QVariantList points{QPointF(0, 0)};
  double running = 0;
  double yTop = 0;
  for (const FoundRecord& record : scan.found) {
    running += double(record.bytes);
    points << QPointF(double(record.atMs) / 1000.0, running / unit);
    yTop = std::max(yTop, running / unit);
  }
  const double xLast = points.last().toPointF().x();

  const bool reading = !scan.reading.isEmpty();
  const QStringList justFound = scan.found.isEmpty() ? QStringList() : scan.found.last().paths;
  const QString step = scan.currentCategory
                           ? l10n.cleaner_scanningCategory(label(*scan.currentCategory, context))
                           : l10n.cleaner_scanStarting();
  return {
      {QStringLiteral("sequenceTitle"), l10n.cleaner_sequence()},
      {QStringLiteral("phaseTrailer"),
       l10n.cleaner_phaseOf(activePhaseNumber(phases), countArg(phases.size()))},
      {QStringLiteral("phases"), phases},
      {QStringLiteral("soundNote"), l10n.cleaner_soundNote()},
      {QStringLiteral("foundCaption"), l10n.cleaner_foundSoFar()},
      {QStringLiteral("figureNumber"), split.value(QStringLiteral("number"))},
      {QStringLiteral("figureUnit"), split.value(QStringLiteral("unit"))},
      {QStringLiteral("stepText"), step},
      {QStringLiteral("elapsedCaption"), l10n.cleaner_tileElapsed()},
      {QStringLiteral("startedAt"), scan.startedAt.value_or(QDateTime())},
      {QStringLiteral("trajectoryCaption"), l10n.cleaner_trajectory()},
      {QStringLiteral("chartPoints"), points},
      {QStringLiteral("chartXMax"), xLast > 0 ? xLast : 1.0},
      {QStringLiteral("chartYMax"), yTop > 0 ? yTop * 1.15 : 1.0},
      {QStringLiteral("tiles"),
       QVariantList{
           QVariantMap{{QStringLiteral("caption"), l10n.cleaner_tileRate()},
                       {QStringLiteral("value"), formatBytes(rate) + QStringLiteral("/s")}},
           QVariantMap{{QStringLiteral("caption"), l10n.cleaner_tileFiles()},
                       {QStringLiteral("value"), decimal(scan.foundFiles(), context)}},
           QVariantMap{{QStringLiteral("caption"), l10n.cleaner_tileDepth()},
                       {QStringLiteral("value"), presetLabel(scan.preset, l10n)}},
       }},
      {QStringLiteral("readingTitle"),
       reading ? l10n.cleaner_nowReading() : l10n.cleaner_justFound()},
      {QStringLiteral("readingTrailer"),
       reading ? l10n.cleaner_entriesRead(decimal(scan.entriesRead, context)) : QString()},
      {QStringLiteral("readingPaths"), tildePaths(reading ? scan.reading : justFound, context)},
      {QStringLiteral("readingEmpty"),
       reading || !justFound.isEmpty() ? QString() : l10n.cleaner_justFoundEmpty()},
      {QStringLiteral("nothingRemovedTitle"), l10n.cleaner_nothingRemovedTitle()},
      {QStringLiteral("nothingRemovedBody"), l10n.cleaner_nothingRemovedBody()},
  };
}

QVariantMap cleaningView(const CleanState& clean, const ViewContext& context) {
  const AppLocalizations& l10n = context.l10n;
  const QVariantMap split = TarvoFormat::sizeSplit(static_cast<double>(clean.freedBytes));
  const qint64 categories =
      std::clamp<qint64>(clean.categoriesDone + 1, 1, std::max<qint64>(1, clean.totalCategories));
  QVariantList stats{
      QVariantMap{
          {QStringLiteral("caption"), l10n.cleaner_tileFiles()},
          {QStringLiteral("value"), l10n.cleaner_nOfM(decimal(clean.processedFiles, context),
                                                      decimal(clean.totalFiles, context))}},
      QVariantMap{
          {QStringLiteral("caption"), l10n.cleaner_categoriesLabel()},
          {QStringLiteral("value"),
           l10n.cleaner_nOfM(QString::number(categories), QString::number(clean.totalCategories))}},
  };
  if (clean.errorCount > 0) {
    stats << QVariantMap{{QStringLiteral("caption"), l10n.cleaner_statErrors()},
                         {QStringLiteral("value"), decimal(clean.errorCount, context)}};
  }
  const double progress = std::clamp(clean.progress, 0.0, 1.0);
  return {
      {QStringLiteral("caption"),
       clean.toTrash ? l10n.cleaner_movingTo(context.platform) : l10n.cleaner_deletingForGood()},
      {QStringLiteral("title"), clean.currentCategory ? label(*clean.currentCategory, context)
                                                      : l10n.cleaner_cleanPreparing()},
      {QStringLiteral("startedAt"), clean.startedAt.value_or(QDateTime())},
      {QStringLiteral("returnedCaption"), l10n.cleaner_returned()},
      {QStringLiteral("figureNumber"), split.value(QStringLiteral("number"))},
      {QStringLiteral("figureUnit"), split.value(QStringLiteral("unit")).toString() +
                                         QLatin1Char(' ') +
                                         l10n.cleaner_statOfTotal(formatBytes(clean.totalBytes))},
      {QStringLiteral("stats"), stats},
      {QStringLiteral("progress"), progress},
      {QStringLiteral("percentText"),
       QString::number(static_cast<int>(progress * 100)) + QLatin1Char('%')},
      {QStringLiteral("currentPath"),
       tildePath(clean.currentPath.value_or(QString()), context.home)},
      {QStringLiteral("stopIcon"), kStopGlyph},
      {QStringLiteral("stopLabel"), l10n.cleanerStopCleaning()},
      {QStringLiteral("stoppingLabel"), l10n.cleanerStopping()},
      {QStringLiteral("stopNote"), l10n.cleaner_stopNote()},
  };
}

QVariantMap summaryView(const CleanState& clean,
                        const std::optional<records::MissionRecord>& record,
                        const ViewContext& context) {
  const AppLocalizations& l10n = context.l10n;
  const CleanSummary summary = clean.summary.value_or(CleanSummary{});
  const QVariantMap split = TarvoFormat::sizeSplit(static_cast<double>(summary.freedBytes));
  const QString unit = split.value(QStringLiteral("unit")).toString();
  const qint64 divisor = unitDivisor(unit);
  const QString files = l10n.cleaner_fileCount(countArg(summary.removedCount));
  const qint64 durationMs =
      clean.startedAt && clean.finishedAt ? clean.startedAt->msecsTo(*clean.finishedAt) : 0;

  QString body;
  if (!(summary.removedCount < 1 && summary.toolRemovals != 0)) {
    body = clean.toTrash ? l10n.cleaner_summaryTrash(context.platform, files)
                         : l10n.cleaner_summaryDelete(files);
  }
  QVariantList failureLines;
  QList<ToolFailure> seen;
  for (const ToolFailure& failure : summary.toolFailures) {
    if (seen.contains(failure)) continue;
    seen << failure;
    failureLines << l10n.cleaner_toolFailure(failure.code, failure.tool);
  }
  const qint64 fileFailures = summary.failedCount - summary.toolFailures.size();

  CategoryTotals sorted = summary.bytesByCategory;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  QVariantList rows;
  for (const auto& [category, bytes] : sorted) {
    rows << QVariantMap{
        {QStringLiteral("label"), label(category, context)},
        {QStringLiteral("files"),
         l10n.cleaner_fileCount(countArg(totalFor(summary.removedByCategory, category)))},
        {QStringLiteral("size"), formatBytes(bytes)}};
  }
  QVariantList tiles;
  if (clean.freeAfter) {
    tiles << QVariantMap{
        {QStringLiteral("caption"), l10n.cleaner_freeNow()},
        {QStringLiteral("value"), formatBytes(*clean.freeAfter)},
        {QStringLiteral("note"),
         clean.freeBefore ? l10n.cleaner_freeWas(formatBytes(*clean.freeBefore)) : QString()}};
  }
  if (record && record->enabled) {
    tiles << QVariantMap{{QStringLiteral("caption"), l10n.dash_missionRecord()},
                         {QStringLiteral("value"), formatBytes(record->reclaimedBytes)},
                         {QStringLiteral("note"), l10n.cleaner_recordTotal()}};
  }
  return {
      {QStringLiteral("headerIcon"), kDoneGlyph},
      {QStringLiteral("header"), l10n.cleaner_finished(clockText(durationMs, context))},
      {QStringLiteral("countTarget"), double(summary.freedBytes) / double(divisor)},
      {QStringLiteral("decimals"), divisor == 1 ? 0 : 1},
      {QStringLiteral("unitText"), unit + QLatin1Char(' ') + l10n.cleaner_returnedSuffix()},
      {QStringLiteral("bodyLine"), body},
      {QStringLiteral("toolRemovalsLine"),
       summary.toolRemovals > 0 ? l10n.cleaner_summaryToolRemovals(countArg(summary.toolRemovals))
                                : QString()},
      {QStringLiteral("toolFailureLines"), failureLines},
      {QStringLiteral("filesNotDeletedLine"),
       fileFailures > 0 ? l10n.cleaner_filesNotDeleted(countArg(fileFailures)) : QString()},
      {QStringLiteral("rows"), rows},
      {QStringLiteral("tiles"), tiles},
      {QStringLiteral("showOpenTrash"), clean.toTrash},
      {QStringLiteral("openTrashIcon"), kTrashGlyph},
      {QStringLiteral("openTrashLabel"), l10n.cleaner_openTrash(context.platform)},
      {QStringLiteral("doneLabel"), l10n.common_done()},
  };
}

QVariantMap summaryCardView(const CleanState& clean, const ViewContext& context) {
  const AppLocalizations& l10n = context.l10n;
  QVariantMap view{
      {QStringLiteral("failed"), clean.status == CleanStatus::error},
      {QStringLiteral("hasSummary"), clean.summary.has_value()},
      {QStringLiteral("failureIcon"), kPermanentGlyph},
      {QStringLiteral("failureTitle"), l10n.cleaner_cleanFailed()},
      {QStringLiteral("failureBody"), clean.errorMessage
                                          ? l10n.cleaner_cleanFailedDetail(*clean.errorMessage)
                                          : l10n.cleaner_cleanFailed()},
      {QStringLiteral("successIcon"), kSuccessGlyph},
      {QStringLiteral("doneLabel"), l10n.common_done()},
  };
  const CleanSummary summary = clean.summary.value_or(CleanSummary{});
  QVariantList rows;
  for (const auto& [category, bytes] : summary.bytesByCategory) {
    rows << QVariantMap{{QStringLiteral("icon"), categoryIcon(category)},
                        {QStringLiteral("label"), label(category, context)},
                        {QStringLiteral("size"), formatBytes(bytes)}};
  }
  view.insert(QStringLiteral("freedText"), l10n.cleaner_freed(formatBytes(summary.freedBytes)));
  view.insert(QStringLiteral("deletedText"),
              l10n.cleaner_deletedCount(countArg(summary.removedCount)));
  view.insert(QStringLiteral("rows"), rows);
  view.insert(QStringLiteral("alertText"),
              summary.failedCount > 0 ? l10n.cleaner_filesNotDeleted(countArg(summary.failedCount))
                                      : QString());
  return view;
}

CleanPreview previewClean(const ScanResultsState& results) {
  CleanPreview preview;
  if (!results.result) return preview;
  const QStringList paths = results.selectedFilePaths();
  const QSet<QString> selected(paths.begin(), paths.end());
  for (const CategoryResult& category : results.result->categories) {
    CleanPreview::Row row{category.category, 0};
    bool any = false;
    for (const JunkFile& file : category.files) {
      if (!selected.contains(file.path)) continue;
      any = true;
      row.bytes += file.size;
      (file.toolCommand ? preview.commandCount : preview.plainCount) += 1;
    }
    if (!any) continue;
    preview.totalBytes += row.bytes;
    preview.rows << row;
  }
  return preview;
}

QVariantMap confirmationView(const CleanPreview& preview, bool toTrash,
                             const ViewContext& context) {
  const AppLocalizations& l10n = context.l10n;
  const bool plain = preview.plainCount > 0;
  const int commands = countArg(preview.commandCount);
  const QString files = l10n.cleaner_fileCount(countArg(preview.plainCount));
  QVariantList rows;
  for (const CleanPreview::Row& row : preview.rows) {
    rows << QVariantMap{{QStringLiteral("label"), label(row.category, context)},
                        {QStringLiteral("size"), formatBytes(row.bytes)}};
  }
  const QString body = !plain    ? l10n.cleaner_confirmToolRemovals(commands)
                       : toTrash ? l10n.cleaner_confirmBodyTrash(context.platform, files)
                                 : l10n.cleaner_confirmBodyDelete(files);
  const QString ok = !plain    ? l10n.cleaner_confirmOkTools(commands)
                     : toTrash ? l10n.cleaner_confirmOkTrash(context.platform, files)
                               : l10n.cleaner_confirmOkDelete(files);
  return {
      {QStringLiteral("icon"), kTrashGlyph},
      {QStringLiteral("title"), l10n.cleaner_confirmTitle(formatBytes(preview.totalBytes))},
      {QStringLiteral("body"), body},
      {QStringLiteral("rows"), rows},
      {QStringLiteral("whereVisible"), plain},
      {QStringLiteral("whereIcon"), toTrash ? kTrashGlyph : kPermanentGlyph},
      {QStringLiteral("whereText"), toTrash ? l10n.cleaner_confirmWhereTrash(context.platform)
                                            : l10n.cleaner_confirmWhereDelete()},
      {QStringLiteral("toolsVisible"), plain && commands > 0},
      {QStringLiteral("toolsIcon"), kCommandGlyph},
      {QStringLiteral("toolsText"), l10n.cleaner_confirmToolRemovals(commands)},
      {QStringLiteral("cancelLabel"), l10n.common_cancel()},
      {QStringLiteral("okLabel"), ok},
      {QStringLiteral("toTrash"), toTrash},
  };
}

}  // namespace zt::app::cleaner
