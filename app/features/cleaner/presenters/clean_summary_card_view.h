#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>

#include "features/cleaner/presenters/view_context.h"
#include "features/cleaner/state/clean_state.h"

namespace zt::app::cleaner {

// One cleaned category of the compact summary, with its glyph.
struct CleanSummaryCardRow {
  Q_GADGET
  QML_VALUE_TYPE(cleanSummaryCardRow)
  Q_PROPERTY(int icon MEMBER icon)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QString size MEMBER size)

 public:
  int icon = 0;
  QString label;
  QString size;
  bool operator==(const CleanSummaryCardRow&) const = default;
};

// The compact summary after a clean that was stopped or failed with no results left: the
// failure, or what was freed per category.
struct CleanSummaryCardView {
  Q_GADGET
  QML_VALUE_TYPE(cleanSummaryCardView)
  // The clean failed: the failure card shows instead of the summary.
  Q_PROPERTY(bool failed MEMBER failed)
  Q_PROPERTY(bool hasSummary MEMBER hasSummary)
  Q_PROPERTY(QString failureTitle MEMBER failureTitle)
  Q_PROPERTY(QString failureBody MEMBER failureBody)
  Q_PROPERTY(QString freedText MEMBER freedText)
  Q_PROPERTY(QString deletedText MEMBER deletedText)
  Q_PROPERTY(QList<zt::app::cleaner::CleanSummaryCardRow> rows MEMBER rows)
  // The files that could not be deleted; "" when none.
  Q_PROPERTY(QString alertText MEMBER alertText)
  Q_PROPERTY(QString doneLabel MEMBER doneLabel)

 public:
  bool failed = false;
  bool hasSummary = false;
  QString failureTitle;
  QString failureBody;
  QString freedText;
  QString deletedText;
  QList<CleanSummaryCardRow> rows;
  QString alertText;
  QString doneLabel;
};

CleanSummaryCardView cleanSummaryCardView(const CleanState& clean, const ViewContext& context);

}  // namespace zt::app::cleaner
