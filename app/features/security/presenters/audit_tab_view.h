#pragma once

#include <QtQml/qqmlregistration.h>

#include <QDate>
#include <QList>
#include <QLocale>
#include <QPointF>
#include <QString>

#include "features/security/models/audit_history.h"
#include "features/security/state/audit_state.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::security {

// One check that needs the user.
struct AuditCheckRowView {
  Q_GADGET
  QML_VALUE_TYPE(auditCheckRowView)
  // The check's place in the result, which the row's actions name.
  Q_PROPERTY(int index MEMBER index)
  // 0 passed, 1 to review, 2 failed: the icon and its colour.
  Q_PROPERTY(int status MEMBER status)
  Q_PROPERTY(int icon MEMBER icon)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QString severity MEMBER severity)
  Q_PROPERTY(QString description MEMBER description)
  Q_PROPERTY(QString current MEMBER current)
  Q_PROPERTY(bool hasFix MEMBER hasFix)

 public:
  int index = 0;
  int status = 0;
  int icon = 0;
  QString name;
  QString severity;
  QString description;
  QString current;
  bool hasFix = false;
  bool operator==(const AuditCheckRowView&) const = default;
};

// One passed check.
struct AuditPassedRowView {
  Q_GADGET
  QML_VALUE_TYPE(auditPassedRowView)
  Q_PROPERTY(int index MEMBER index)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QString description MEMBER description)
  Q_PROPERTY(QString value MEMBER value)
  Q_PROPERTY(bool first MEMBER first)

 public:
  int index = 0;
  QString name;
  QString description;
  QString value;
  bool first = false;
  bool operator==(const AuditPassedRowView&) const = default;
};

// A label and its count on the score card.
struct AuditStatView {
  Q_GADGET
  QML_VALUE_TYPE(auditStatView)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QString value MEMBER value)

 public:
  QString label;
  QString value;
  bool operator==(const AuditStatView&) const = default;
};

// The audit tab in the state it shows.
struct AuditTabView {
  Q_GADGET
  QML_VALUE_TYPE(auditTabView)
  // "running", "failed", "empty" or "result".
  Q_PROPERTY(QString mode MEMBER mode)
  Q_PROPERTY(QString runningText MEMBER runningText)
  Q_PROPERTY(QString failedTitle MEMBER failedTitle)
  Q_PROPERTY(QString failedHint MEMBER failedHint)
  Q_PROPERTY(QString retryLabel MEMBER retryLabel)
  Q_PROPERTY(QString emptyTitle MEMBER emptyTitle)
  Q_PROPERTY(QString emptyBody MEMBER emptyBody)
  Q_PROPERTY(QString runLabel MEMBER runLabel)
  // Needs you: heading, note and rows; empty rows hide the heading.
  Q_PROPERTY(QString needsYouTitle MEMBER needsYouTitle)
  Q_PROPERTY(QString needsYouNote MEMBER needsYouNote)
  Q_PROPERTY(QList<zt::app::security::AuditCheckRowView> needsYou MEMBER needsYou)
  Q_PROPERTY(QString currentPrefix MEMBER currentPrefix)
  Q_PROPERTY(QString fixLabel MEMBER fixLabel)
  Q_PROPERTY(QString copyName MEMBER copyName)
  Q_PROPERTY(QString copyDescription MEMBER copyDescription)
  Q_PROPERTY(QString copyValue MEMBER copyValue)
  Q_PROPERTY(QString passedTitle MEMBER passedTitle)
  Q_PROPERTY(QString passedNote MEMBER passedNote)
  Q_PROPERTY(QList<zt::app::security::AuditPassedRowView> passed MEMBER passed)
  // Score card.
  Q_PROPERTY(QString scoreTitle MEMBER scoreTitle)
  Q_PROPERTY(QString checkAgainLabel MEMBER checkAgainLabel)
  Q_PROPERTY(int score MEMBER score)
  Q_PROPERTY(QString scoreText MEMBER scoreText)
  Q_PROPERTY(QString ofHundred MEMBER ofHundred)
  Q_PROPERTY(QString headline MEMBER headline)
  Q_PROPERTY(int headlineIcon MEMBER headlineIcon)
  // 0 good, 1 warning, 2 critical.
  Q_PROPERTY(int headlineTone MEMBER headlineTone)
  Q_PROPERTY(QString projection MEMBER projection)
  Q_PROPERTY(QList<zt::app::security::AuditStatView> stats MEMBER stats)
  // Last audits card: the chart's scores (x = position) or the one-line text.
  Q_PROPERTY(QString historyTitle MEMBER historyTitle)
  Q_PROPERTY(bool showChart MEMBER showChart)
  Q_PROPERTY(QList<QPointF> historyPoints MEMBER historyPoints)
  Q_PROPERTY(QString historyFirst MEMBER historyFirst)
  Q_PROPERTY(QString historyLast MEMBER historyLast)
  Q_PROPERTY(QString historyOne MEMBER historyOne)

 public:
  QString mode;
  QString runningText, failedTitle, failedHint, retryLabel;
  QString emptyTitle, emptyBody, runLabel;
  QString needsYouTitle, needsYouNote;
  QList<AuditCheckRowView> needsYou;
  QString currentPrefix, fixLabel, copyName, copyDescription, copyValue;
  QString passedTitle, passedNote;
  QList<AuditPassedRowView> passed;
  QString scoreTitle, checkAgainLabel;
  int score = 0;
  QString scoreText, ofHundred, headline;
  int headlineIcon = 0;
  int headlineTone = 0;
  QString projection;
  QList<AuditStatView> stats;
  QString historyTitle;
  bool showChart = false;
  QList<QPointF> historyPoints;
  QString historyFirst, historyLast, historyOne;
};

struct AuditViewContext {
  const AppLocalizations& l10n;
  QLocale locale;
  QDate today;
  // The operating system the empty state names.
  QString osName;
};

// The checks that need the user: failed before to review, the more severe first, the
// result's order kept among equals. Positions in the result.
QList<int> needsYouOrder(const QList<AuditCheckData>& checks);

AuditTabView auditTabView(const AuditState& state, const QList<AuditHistoryEntry>& history,
                          const AuditViewContext& context);

}  // namespace zt::app::security
