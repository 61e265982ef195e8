#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/records/mission_record.h"
#include "features/cleaner/presenters/view_context.h"
#include "features/cleaner/presenters/view_rows.h"
#include "features/cleaner/state/clean_state.h"

namespace zt::app::cleaner {

// One cleaned category of the summary: its name, files removed and bytes freed.
struct JunkSummaryRow {
  Q_GADGET
  QML_VALUE_TYPE(junkSummaryRow)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QString files MEMBER files)
  Q_PROPERTY(QString size MEMBER size)

 public:
  QString label;
  QString files;
  QString size;
  bool operator==(const JunkSummaryRow&) const = default;
};

// After a clean: what came back (counted up in the unit of the freed size), where it went,
// what failed and why, per category, and the free space.
struct JunkSummaryView {
  Q_GADGET
  QML_VALUE_TYPE(junkSummaryView)
  // "Clean finished · T+ 01:05".
  Q_PROPERTY(QString header MEMBER header)
  // Something was not removed: the header reads so, with a warning mark.
  Q_PROPERTY(bool warning MEMBER warning)
  // The freed size in its unit, the decimals to count it up with and the unit's text.
  Q_PROPERTY(double countTarget MEMBER countTarget)
  Q_PROPERTY(int decimals MEMBER decimals)
  Q_PROPERTY(QString unitText MEMBER unitText)
  // The lines below the figure: where the files went, what their own tools removed, each
  // failing tool once and the files not deleted; those with nothing to say are left out.
  Q_PROPERTY(QStringList lines MEMBER lines)
  // Largest first; equal sizes keep the order they were cleaned in.
  Q_PROPERTY(QList<zt::app::cleaner::JunkSummaryRow> rows MEMBER rows)
  // Free space now, and the mission record's total when the record is on.
  Q_PROPERTY(QList<zt::app::cleaner::JunkFigureTile> tiles MEMBER tiles)
  Q_PROPERTY(bool showOpenTrash MEMBER showOpenTrash)
  Q_PROPERTY(QString openTrashLabel MEMBER openTrashLabel)
  Q_PROPERTY(QString doneLabel MEMBER doneLabel)

 public:
  QString header;
  bool warning = false;
  double countTarget = 0;
  int decimals = 0;
  QString unitText;
  QStringList lines;
  QList<JunkSummaryRow> rows;
  QList<JunkFigureTile> tiles;
  bool showOpenTrash = false;
  QString openTrashLabel;
  QString doneLabel;
};

JunkSummaryView junkSummaryView(const CleanState& clean,
                                const std::optional<records::MissionRecord>& record,
                                const ViewContext& context);

}  // namespace zt::app::cleaner
