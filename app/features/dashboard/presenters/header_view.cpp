#include "features/dashboard/presenters/header_view.h"

#include <cmath>

#include "l10n/app_localizations.h"
#include "l10n/catalogue_source.h"
#include "shared/utils/formatters.h"

namespace zt::app::dashboard {
namespace {

QString severityCounts(const SeverityBreakdown& b, const AppLocalizations& l) {
  QStringList parts;
  if (b.critical > 0) parts << l.triage_severityCritical(b.critical);
  if (b.important > 0) parts << l.triage_severityImportant(b.important);
  if (b.advisory > 0) parts << l.triage_severityAdvisory(b.advisory);
  return parts.join(QStringLiteral(", "));
}

void wordAfter(DashboardHeaderView& v, const SmartScanResult& r, const SeverityBreakdown& b,
               ScanDepth depth, const QList<records::ActivityEntry>& activity,
               const DashboardContext& c) {
  const AppLocalizations& l = c.l10n;
  const int phases = r.phases.size();
  const bool stoppedTitle = b.isEmpty() && r.stopped;
  if (stoppedTitle) {
    v.titleKind = QStringLiteral("stopped");
    v.title = l.dashboard_smartScanStopped(phases);
  } else if (b.isEmpty()) {
    v.titleKind = QStringLiteral("clear");
    v.title = l.triage_allClear();
  } else {
    v.titleKind = QStringLiteral("count");
    v.count = b.total();
    v.title = l.triage_verdict(b.total());
  }
  QStringList parts;
  if (r.completedAt) {
    parts << l.dash_afterSub(formatTimeAgo(*r.completedAt, ageTextsOf(l), c.locale, c.now),
                             depthName(depth, l),
                             static_cast<int>(std::llround(r.scanDurationMs / 1000.0)));
  }
  if (r.stopped && !stoppedTitle) parts << l.dash_stoppedAfter(phases);
  const qint64 cleaned = r.completedAt ? cleanedSince(activity, *r.completedAt) : 0;
  parts << (cleaned < 1 ? l.triage_nothingCleaned() : l.dash_cleanedSince(formatBytes(cleaned)));
  parts << severityCounts(b, l);
  v.sub = joinParts(parts);
  v.runLabel = l.triage_scanAgain();
}

}  // namespace

DashboardMode dashboardModeOf(const SmartScanState& state) {
  if (state.isScanning()) return DashboardMode::scanning;
  return state.lastResult ? DashboardMode::after : DashboardMode::first;
}

QString modeName(DashboardMode mode) {
  switch (mode) {
    case DashboardMode::first:
      return QStringLiteral("first");
    case DashboardMode::scanning:
      return QStringLiteral("scanning");
    case DashboardMode::after:
      break;
  }
  return QStringLiteral("after");
}

qint64 cleanedSince(const QList<records::ActivityEntry>& activity, const QDateTime& since) {
  qint64 bytes = 0;
  for (const records::ActivityEntry& entry : activity) {
    if (entry.type == records::ActivityType::clean && entry.timestamp > since) {
      bytes += entry.bytes().value_or(0);
    }
  }
  return bytes;
}

DashboardHeaderView dashboardHeaderView(const SmartScanState& scan,
                                        const SeverityBreakdown& breakdown, ScanDepth depth,
                                        const QList<records::ActivityEntry>& activity,
                                        const DashboardContext& c) {
  const AppLocalizations& l = c.l10n;
  const DashboardMode mode = dashboardModeOf(scan);
  DashboardHeaderView v;
  v.mode = modeName(mode);
  v.titleKind = QStringLiteral("text");
  v.depth = static_cast<int>(depth);
  v.depthLabel = l.dash_scanDepth();
  for (ScanDepth choice : {ScanDepth::quick, ScanDepth::standard, ScanDepth::deep}) {
    v.depths << DepthChoice{static_cast<int>(choice), depthName(choice, l)};
  }
  v.stopLabel = scan.stopping ? l.dash_stopping() : l.dash_stopScan();
  v.stopEnabled = !scan.stopping;
  switch (mode) {
    case DashboardMode::first:
      v.title = l.dash_noScanTitle();
      v.sub = l.dash_noScanSub();
      v.runLabel = l.dash_runSmartScan();
      break;
    case DashboardMode::scanning:
      v.title = l.dash_scanInProgress();
      v.sub = l.dash_scanningSub(
          depthName(depth, l), scan.startedAt
                                   ? c.locale.toString(scan.startedAt->time(), QLocale::ShortFormat)
                                   : QString());
      break;
    case DashboardMode::after:
      wordAfter(v, *scan.lastResult, breakdown, depth, activity, c);
      break;
  }
  return v;
}

}  // namespace zt::app::dashboard
