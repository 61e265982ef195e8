#pragma once

#include <QtQml/qqmlregistration.h>

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include "features/cleaner/presenters/view_context.h"
#include "features/cleaner/presenters/view_rows.h"
#include "features/cleaner/state/clean_state.h"

namespace zt::app::cleaner {

// The running clean: where items go, the category, what came back, the counts, progress
// and the current path.
struct JunkCleaningView {
  Q_GADGET
  QML_VALUE_TYPE(junkCleaningView)
  // "Moving to the Trash" or "Deleting for good".
  Q_PROPERTY(QString caption MEMBER caption)
  // The category being cleaned, or that the clean is preparing.
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QDateTime startedAt MEMBER startedAt)
  Q_PROPERTY(QString returnedCaption MEMBER returnedCaption)
  // The freed size's number, and its unit with the total ("MB of 1.2 GB").
  Q_PROPERTY(QString figureNumber MEMBER figureNumber)
  Q_PROPERTY(QString figureUnit MEMBER figureUnit)
  // Files, categories and, once there are any, errors.
  Q_PROPERTY(QList<zt::app::cleaner::JunkFigureTile> stats MEMBER stats)
  Q_PROPERTY(double progress MEMBER progress)
  Q_PROPERTY(QString percentText MEMBER percentText)
  Q_PROPERTY(QString currentPath MEMBER currentPath)
  Q_PROPERTY(QString stopNote MEMBER stopNote)
  // The stop button's label before and after it was pressed, in the language in force.
  Q_PROPERTY(QString stopLabel MEMBER stopLabel)
  Q_PROPERTY(QString stoppingLabel MEMBER stoppingLabel)

 public:
  QString caption;
  QString title;
  QDateTime startedAt;
  QString returnedCaption;
  QString figureNumber;
  QString figureUnit;
  QList<JunkFigureTile> stats;
  double progress = 0;
  QString percentText;
  QString currentPath;
  QString stopNote;
  QString stopLabel;
  QString stoppingLabel;
};

JunkCleaningView junkCleaningView(const CleanState& clean, const ViewContext& context);
// The stop button's label before and after it was pressed.
QString stopCleaningLabel(bool stopping, const AppLocalizations& l10n);

}  // namespace zt::app::cleaner
