#include "features/dashboard/presenters/scan_cards_view.h"

#include <algorithm>

#include "core/router/nav_item.h"
#include "core/shell/shell_texts.h"
#include "features/dashboard/presenters/header_view.h"
#include "features/security/models/audit_check_text.h"
#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"

namespace zt::app::dashboard {
namespace {

struct Band {
  ScanPhase phase;
  double start;
  double end;
};

constexpr Band kBands[] = {{ScanPhase::systemInfo, 0.0, 0.1},
                           {ScanPhase::junkScan, 0.1, 0.5},
                           {ScanPhase::securityAudit, 0.5, 0.8},
                           {ScanPhase::diskCheck, 0.8, 1.0}};

QString phaseLabel(ScanPhase phase, const AppLocalizations& l) {
  switch (phase) {
    case ScanPhase::systemInfo:
      return l.dash_phaseSystem();
    case ScanPhase::junkScan:
      return l.dash_phaseJunk();
    case ScanPhase::securityAudit:
      return l.dash_phaseSecurity();
    default:
      return l.dash_phaseDisk();
  }
}

QString phaseWhat(ScanPhase phase, const AppLocalizations& l) {
  switch (phase) {
    case ScanPhase::systemInfo:
      return l.dash_phaseSystemWhat();
    case ScanPhase::junkScan:
      return l.dash_phaseJunkWhat();
    case ScanPhase::securityAudit:
      return l.dash_phaseSecurityWhat();
    default:
      return l.dash_phaseDiskWhat();
  }
}

RailRow railRow(const Band& band, const SmartScanState& s, const AppLocalizations& l) {
  RailRow row;
  row.label = phaseLabel(band.phase, l);
  if (s.completedPhases.contains(band.phase)) {
    row.state = QStringLiteral("done");
    row.progress = 1;
  } else if (s.phase == band.phase) {
    row.state = QStringLiteral("running");
    row.progress = std::clamp((s.progress - band.start) / (band.end - band.start), 0.0, 1.0);
  } else {
    row.state = QStringLiteral("waiting");
  }
  if (const auto start = s.phaseStarts.find(band.phase); start != s.phaseStarts.end()) {
    row.clock = l.nav_runningClock(shell_texts::missionClock(start->second / 1000));
  }
  row.caption = band.phase == ScanPhase::junkScan && s.phase == ScanPhase::junkScan && s.category
                    ? smartScanStepText(s.phase, s.category, l)
                    : phaseWhat(band.phase, l);
  return row;
}

QList<FindingRow> sequenceFindings(const SmartScanState& s, const AppLocalizations& l) {
  QList<FindingRow> rows;
  for (const AuditCheckData& check : s.checks) {
    rows << FindingRow{static_cast<int>(checkSeverity(check.severity())),
                       security::nameText(l, check),
                       l.dash_inPhase(phaseLabel(ScanPhase::securityAudit, l))};
  }
  if (s.completedPhases.contains(ScanPhase::junkScan)) {
    if (const auto severity = junkSeverity(s.junkBytesSoFar)) {
      rows << FindingRow{static_cast<int>(*severity),
                         l.dash_junkToReview(formatBytes(s.junkBytesSoFar)),
                         l.dash_inPhase(phaseLabel(ScanPhase::junkScan, l))};
    }
  }
  std::stable_sort(rows.begin(), rows.end(), [](const FindingRow& a, const FindingRow& b) {
    return a.severity > b.severity;
  });
  return rows;
}

PollRow rowFor(NavItem item, const AppLocalizations& l) {
  PollRow row;
  row.icon = nav_item::icon(item);
  row.system = nav_item::localizedLabel(item, l);
  row.key = QStringLiteral("dashboard.poll.") + nav_item::name(item);
  return row;
}

PollRow muted(PollRow row, const QString& text) {
  row.text = text;
  row.muted = true;
  return row;
}

PollRow flagged(PollRow row, const QString& text, const QString& detail, FindingSeverity severity,
                const QString& action, NavItem target) {
  row.text = text;
  row.detail = detail;
  row.severity = static_cast<int>(severity);
  row.action = action;
  row.route = nav_item::route(target);
  return row;
}

// The muted text of a row whose phase has not been read, or nothing.
std::optional<QString> pending(DashboardMode mode, ScanPhase phase, const SmartScanState& s,
                               const AppLocalizations& l) {
  if (mode == DashboardMode::first) return l.dash_rowNotChecked();
  if (mode == DashboardMode::scanning && !s.completedPhases.contains(phase)) {
    return l.dash_rowWaiting();
  }
  if (mode == DashboardMode::after && !s.lastResult->covers(phase)) return l.dash_rowStopped();
  return std::nullopt;
}

PollRow securityRow(const SmartScanState& s, const AppLocalizations& l) {
  const PollRow row = rowFor(NavItem::security, l);
  QList<AuditCheckData> checks = s.lastResult ? s.lastResult->securityChecks : s.checks;
  std::stable_sort(checks.begin(), checks.end(), [](const auto& a, const auto& b) {
    return checkSeverity(a.severity()) > checkSeverity(b.severity());
  });
  if (checks.isEmpty()) {
    const int run = s.lastResult ? s.lastResult->checksRun : 0;
    return muted(
        row, run != 0 ? l.dash_nominal(l.dash_allChecksPassed(run)) : l.dash_allChecksPassed(0));
  }
  const int more = static_cast<int>(checks.size()) - 1;
  return flagged(row, security::nameText(l, checks.first()),
                 more > 0 ? l.dash_moreChecks(more) : QString(),
                 checkSeverity(checks.first().severity()), l.dash_review(), NavItem::security);
}

PollRow appsRow(const SmartScanState& s, const AppLocalizations& l) {
  const PollRow row = rowFor(NavItem::apps, l);
  const std::optional<QStringList> risky =
      s.lastResult ? s.lastResult->riskyExtensions : std::nullopt;
  if (!risky) return muted(row, l.dash_rowNotChecked());
  if (risky->isEmpty()) return muted(row, l.dash_nominal(l.dash_noRiskyExtension()));
  return flagged(row, l.dash_riskyExtensions(static_cast<int>(risky->size())),
                 risky->mid(0, 2).join(QStringLiteral(", ")), FindingSeverity::important,
                 l.dash_review(), NavItem::apps);
}

PollRow cleanerRow(const SmartScanState& s, const AppLocalizations& l) {
  const PollRow row = rowFor(NavItem::cleaner, l);
  const qint64 junk = s.lastResult ? s.lastResult->junkSizeBytes : s.junkBytesSoFar;
  const std::optional<FindingSeverity> severity = junkSeverity(junk);
  if (!severity) return muted(row, l.dash_nominal(l.dash_noJunkWorthIt()));
  const QString detail =
      s.lastResult ? l.dash_junkFilesNothingRemoved(static_cast<int>(s.lastResult->junkFileCount))
                   : QString();
  return flagged(row, l.dash_junkToReview(formatBytes(junk)), detail, *severity, l.dash_review(),
                 NavItem::cleaner);
}

PollRow filesRow(const TriageState& triage, const AppLocalizations& l) {
  PollRow row = rowFor(NavItem::files, l);
  const auto pressure =
      std::find_if(triage.findings.begin(), triage.findings.end(),
                   [](const auto& f) { return f.kind == FindingKind::diskPressure; });
  if (pressure == triage.findings.end()) {
    row =
        muted(row, triage.diskPercentUsed
                       ? l.dash_nominal(l.dash_diskUsed(formatDecimal(*triage.diskPercentUsed, 1)))
                       : l.dash_rowNotChecked());
    row.action = l.triage_findLargeFiles();
    row.route = nav_item::route(NavItem::files);
    return row;
  }
  return flagged(row, l.dash_diskFree(formatBytes(pressure->bytes.value_or(0))), QString(),
                 pressure->severity, l.triage_findLargeFiles(), NavItem::files);
}

PollRow monitorRow(const SmartScanState& s, const AppLocalizations& l) {
  const PollRow row = rowFor(NavItem::monitor, l);
  const std::optional<QList<DriveReading>> drives =
      s.lastResult ? s.lastResult->drives : std::nullopt;
  if (!drives) return muted(row, l.dash_rowNotChecked());
  QStringList problems;
  std::optional<FindingSeverity> worst;
  int healthy = 0;
  for (const DriveReading& drive : *drives) {
    if (drive.status == QLatin1String("healthy")) ++healthy;
    const std::optional<FindingSeverity> severity = driveSeverity(drive);
    if (!severity) continue;
    problems << drive.name;
    if (!worst || *severity > *worst) worst = severity;
  }
  if (worst) {
    return flagged(row, l.dash_drivesProblem(static_cast<int>(problems.size())),
                   problems.mid(0, 2).join(QStringLiteral(", ")), *worst, l.dash_review(),
                   NavItem::monitor);
  }
  return muted(row, l.dash_nominal(healthy == 0 ? l.dash_smartUnreadable()
                                                : l.dash_drivesVerified(healthy)));
}

PollRow networkRow(const LeakFlags& leaks, const AppLocalizations& l) {
  PollRow row = rowFor(NavItem::network, l);
  if (!leaks) return muted(row, l.dash_noLeakTest());
  if (leaks->contains(true)) {
    row = muted(row, l.dash_leakLastTest());
    row.action = l.dash_open();
    row.route = nav_item::route(NavItem::network);
    return row;
  }
  return muted(row, l.dash_nominal(l.dash_noLeakLastTest()));
}

}  // namespace

QString smartScanStepText(ScanPhase phase, std::optional<cleaner::ScanCategory> category,
                          const AppLocalizations& l) {
  switch (phase) {
    case ScanPhase::systemInfo:
      return l.dashboard_scanPhaseSystem();
    case ScanPhase::junkScan:
      return category ? l.cleaner_scanningCategory(cleaner::ScanCategoryLabel::label(*category, l))
                      : l.dashboard_scanPhaseJunk();
    case ScanPhase::securityAudit:
      return l.dashboard_scanPhaseSecurity();
    case ScanPhase::diskCheck:
      return l.dashboard_scanPhaseDisk();
    case ScanPhase::idle:
    case ScanPhase::complete:
      break;
  }
  return {};
}

SequenceCardView sequenceCardView(const SmartScanState& s, ScanDepth depth,
                                  const DashboardContext& c) {
  const AppLocalizations& l = c.l10n;
  SequenceCardView v;
  v.title = l.dash_sequence();
  v.trailer = l.dash_phaseOf(workPhaseNumber(s.phase), depthName(depth, l));
  for (const Band& band : kBands) v.phases << railRow(band, s, l);
  v.junkCaption = l.dash_junkSoFar().toUpper();
  v.junkNumber = byteNumber(s.junkBytesSoFar);
  v.junkUnit = byteUnit(s.junkBytesSoFar);
  v.elapsedCaption = l.dash_elapsed().toUpper();
  v.startedAt = s.startedAt.value_or(QDateTime());
  v.note = l.dash_scanNote();
  v.findings = sequenceFindings(s, l);
  v.noFindings = l.dash_noFindingsYet();
  return v;
}

QList<PollRow> pollRows(const LeakFlags& leaks, const SmartScanState& s, const TriageState& triage,
                        const AppLocalizations& l) {
  const DashboardMode mode = dashboardModeOf(s);
  const auto withPending = [&](NavItem item, ScanPhase phase, auto own) {
    if (const std::optional<QString> text = pending(mode, phase, s, l)) {
      return muted(rowFor(item, l), *text);
    }
    return own();
  };
  return {
      withPending(NavItem::security, ScanPhase::securityAudit, [&] { return securityRow(s, l); }),
      withPending(NavItem::apps, ScanPhase::securityAudit, [&] { return appsRow(s, l); }),
      withPending(NavItem::cleaner, ScanPhase::junkScan, [&] { return cleanerRow(s, l); }),
      withPending(NavItem::files, ScanPhase::diskCheck, [&] { return filesRow(triage, l); }),
      withPending(NavItem::monitor, ScanPhase::diskCheck, [&] { return monitorRow(s, l); }),
      networkRow(leaks, l),
  };
}

PollCardView pollCardView(const LeakFlags& leaks, const SmartScanState& s,
                          const TriageState& triage, const AppLocalizations& l) {
  PollCardView v;
  v.title = l.dash_poll();
  v.rows = pollRows(leaks, s, triage, l);
  switch (dashboardModeOf(s)) {
    case DashboardMode::first:
      v.trailer = l.dash_pollNotChecked();
      break;
    case DashboardMode::scanning:
      v.trailer = l.dash_pollPolling();
      break;
    case DashboardMode::after:
      v.trailer = l.dash_pollWaiting(static_cast<int>(std::count_if(
          v.rows.begin(), v.rows.end(), [](const PollRow& row) { return row.severity >= 0; })));
      break;
  }
  return v;
}

QString PollRow::line() const { return muted ? text : joinParts({text, detail}); }

}  // namespace zt::app::dashboard
