#pragma once

#include <QtQml/qqmlregistration.h>

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <optional>

#include "features/dashboard/presenters/dashboard_context.h"
#include "features/dashboard/state/smart_scan_state.h"
#include "features/dashboard/state/triage_state.h"

namespace zt::app::dashboard {

// One phase of the sequence card's rail.
struct RailRow {
  Q_GADGET
  QML_VALUE_TYPE(railRow)
  Q_PROPERTY(QString label MEMBER label)
  // "done", "running" or "waiting".
  Q_PROPERTY(QString state MEMBER state)
  Q_PROPERTY(double progress MEMBER progress)
  Q_PROPERTY(QString clock MEMBER clock)
  Q_PROPERTY(QString caption MEMBER caption)

 public:
  QString label;
  QString state;
  double progress = 0;
  QString clock;
  QString caption;
  bool operator==(const RailRow&) const = default;
};

// A finding as a row: its severity (0 advisory, 1 important, 2 critical), its text and a
// note.
struct FindingRow {
  Q_GADGET
  QML_VALUE_TYPE(findingRow)
  Q_PROPERTY(int severity MEMBER severity)
  Q_PROPERTY(QString text MEMBER text)
  Q_PROPERTY(QString note MEMBER note)

 public:
  int severity = 0;
  QString text;
  QString note;
  bool operator==(const FindingRow&) const = default;
};

// The running smart scan: the rail, the figures and the findings as each phase closes.
struct SequenceCardView {
  Q_GADGET
  QML_VALUE_TYPE(sequenceCardView)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString trailer MEMBER trailer)
  Q_PROPERTY(QList<zt::app::dashboard::RailRow> phases MEMBER phases)
  Q_PROPERTY(QString junkCaption MEMBER junkCaption)
  Q_PROPERTY(QString junkNumber MEMBER junkNumber)
  Q_PROPERTY(QString junkUnit MEMBER junkUnit)
  Q_PROPERTY(QString elapsedCaption MEMBER elapsedCaption)
  Q_PROPERTY(QDateTime startedAt MEMBER startedAt)
  Q_PROPERTY(QString note MEMBER note)
  Q_PROPERTY(QList<zt::app::dashboard::FindingRow> findings MEMBER findings)
  Q_PROPERTY(QString noFindings MEMBER noFindings)

 public:
  QString title;
  QString trailer;
  QList<RailRow> phases;
  QString junkCaption;
  QString junkNumber;
  QString junkUnit;
  QString elapsedCaption;
  QDateTime startedAt;
  QString note;
  QList<FindingRow> findings;
  QString noFindings;
};

// One system of the poll card.
struct PollRow {
  Q_GADGET
  QML_VALUE_TYPE(pollRow)
  Q_PROPERTY(int icon MEMBER icon)
  Q_PROPERTY(QString system MEMBER system)
  Q_PROPERTY(QString text MEMBER text)
  Q_PROPERTY(QString detail MEMBER detail)
  // -1 without a severity.
  Q_PROPERTY(int severity MEMBER severity)
  Q_PROPERTY(QString action MEMBER action)
  Q_PROPERTY(QString route MEMBER route)
  Q_PROPERTY(bool muted MEMBER muted)
  Q_PROPERTY(QString key MEMBER key)
  // What the row says: its text, then its detail after " · "; a muted row only its text.
  Q_PROPERTY(QString line READ line)

 public:
  QString line() const;

  int icon = 0;
  QString system;
  QString text;
  QString detail;
  int severity = -1;
  QString action;
  QString route;
  bool muted = false;
  QString key;
  bool operator==(const PollRow&) const = default;
};

struct PollCardView {
  Q_GADGET
  QML_VALUE_TYPE(pollCardView)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString trailer MEMBER trailer)
  Q_PROPERTY(QList<zt::app::dashboard::PollRow> rows MEMBER rows)

 public:
  QString title;
  QString trailer;
  QList<PollRow> rows;
};

// The running step in words; empty for idle and complete.
QString smartScanStepText(ScanPhase phase, std::optional<cleaner::ScanCategory> category,
                          const AppLocalizations& l10n);

SequenceCardView sequenceCardView(const SmartScanState& scan, ScanDepth depth,
                                  const DashboardContext& context);

// Whether the last DNS leak test found leaks: none without a test, else one flag per
// resolver.
using LeakFlags = std::optional<QList<bool>>;
QList<PollRow> pollRows(const LeakFlags& leaks, const SmartScanState& scan,
                        const TriageState& triage, const AppLocalizations& l10n);
PollCardView pollCardView(const LeakFlags& leaks, const SmartScanState& scan,
                          const TriageState& triage, const AppLocalizations& l10n);

}  // namespace zt::app::dashboard
