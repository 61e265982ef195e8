#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>

#include "features/files/state/duplicates_state.h"
#include "features/files/state/large_files_state.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::files {

// One entry of a size or kind choice.
struct ValueChoice {
  Q_GADGET
  QML_VALUE_TYPE(valueChoice)
  Q_PROPERTY(qint64 value MEMBER value)
  Q_PROPERTY(QString label MEMBER label)

 public:
  qint64 value = 0;
  QString label;
  bool operator==(const ValueChoice&) const = default;
};

// The duplicates tab apart from its groups (a list model).
struct DuplicatesView {
  Q_GADGET
  QML_VALUE_TYPE(duplicatesView)
  Q_PROPERTY(QString path MEMBER path)
  Q_PROPERTY(QString pathHint MEMBER pathHint)
  Q_PROPERTY(QString minSizeLabel MEMBER minSizeLabel)
  Q_PROPERTY(QList<zt::app::files::ValueChoice> sizeChoices MEMBER sizeChoices)
  Q_PROPERTY(qint64 sizeShown MEMBER sizeShown)
  Q_PROPERTY(QString includeHiddenLabel MEMBER includeHiddenLabel)
  Q_PROPERTY(bool includeHidden MEMBER includeHidden)
  Q_PROPERTY(bool scanning MEMBER scanning)
  Q_PROPERTY(QString findLabel MEMBER findLabel)
  Q_PROPERTY(QString scanningTitle MEMBER scanningTitle)
  Q_PROPERTY(QString slowHint MEMBER slowHint)
  Q_PROPERTY(bool showError MEMBER showError)
  Q_PROPERTY(QString errorText MEMBER errorText)
  Q_PROPERTY(QString notesText MEMBER notesText)
  Q_PROPERTY(bool showNotes MEMBER showNotes)
  Q_PROPERTY(bool showIncomplete MEMBER showIncomplete)
  Q_PROPERTY(bool showIdle MEMBER showIdle)
  Q_PROPERTY(QString idleTitle MEMBER idleTitle)
  Q_PROPERTY(QString idleHint MEMBER idleHint)
  Q_PROPERTY(bool showNone MEMBER showNone)
  Q_PROPERTY(QString noneText MEMBER noneText)
  Q_PROPERTY(bool showGroups MEMBER showGroups)
  Q_PROPERTY(QString groupsText MEMBER groupsText)
  Q_PROPERTY(QString wastedText MEMBER wastedText)
  Q_PROPERTY(bool showDeleteAll MEMBER showDeleteAll)
  Q_PROPERTY(QString deleteAllLabel MEMBER deleteAllLabel)
  Q_PROPERTY(bool deleting MEMBER deleting)
  Q_PROPERTY(QString selectAllLabel MEMBER selectAllLabel)
  Q_PROPERTY(QString deselectAllLabel MEMBER deselectAllLabel)
  Q_PROPERTY(QString keepLabel MEMBER keepLabel)
  Q_PROPERTY(QString revealLabel MEMBER revealLabel)
  Q_PROPERTY(QString copyLabel MEMBER copyLabel)

 public:
  QString path, pathHint, minSizeLabel;
  QList<ValueChoice> sizeChoices;
  qint64 sizeShown = 0;
  QString includeHiddenLabel;
  bool includeHidden = false, scanning = false;
  QString findLabel, scanningTitle, slowHint;
  bool showError = false;
  QString errorText;
  QString notesText;  // what the search left out; empty when nothing
  // The notes above the groups, or, when the search found none, in place of the all-clear:
  // what it left out may hold duplicates.
  bool showNotes = false, showIncomplete = false;
  bool showIdle = false;
  QString idleTitle, idleHint;
  bool showNone = false;
  QString noneText;
  bool showGroups = false;
  QString groupsText, wastedText;
  bool showDeleteAll = false;
  QString deleteAllLabel;
  bool deleting = false;
  QString selectAllLabel, deselectAllLabel, keepLabel, revealLabel, copyLabel;
};

DuplicatesView duplicatesView(const DuplicatesState& state, const AppLocalizations& l,
                              const QString& platform);

// The large files tab apart from its rows (a list model).
struct LargeFilesView {
  Q_GADGET
  QML_VALUE_TYPE(largeFilesView)
  Q_PROPERTY(QString path MEMBER path)
  Q_PROPERTY(QString pathHint MEMBER pathHint)
  Q_PROPERTY(QString minSizeLabel MEMBER minSizeLabel)
  Q_PROPERTY(QList<zt::app::files::ValueChoice> sizeChoices MEMBER sizeChoices)
  Q_PROPERTY(qint64 sizeShown MEMBER sizeShown)
  Q_PROPERTY(bool showKinds MEMBER showKinds)
  Q_PROPERTY(QString kindLabel MEMBER kindLabel)
  Q_PROPERTY(QList<zt::app::files::ValueChoice> kindChoices MEMBER kindChoices)
  Q_PROPERTY(qint64 kindShown MEMBER kindShown)
  Q_PROPERTY(bool scanning MEMBER scanning)
  Q_PROPERTY(QString scanLabel MEMBER scanLabel)
  Q_PROPERTY(QString scanningTitle MEMBER scanningTitle)
  Q_PROPERTY(bool showError MEMBER showError)
  Q_PROPERTY(QString errorText MEMBER errorText)
  Q_PROPERTY(QString notesText MEMBER notesText)
  Q_PROPERTY(bool showNotes MEMBER showNotes)
  Q_PROPERTY(bool showIncomplete MEMBER showIncomplete)
  Q_PROPERTY(bool showIdle MEMBER showIdle)
  Q_PROPERTY(QString idleTitle MEMBER idleTitle)
  Q_PROPERTY(QString idleHint MEMBER idleHint)
  Q_PROPERTY(bool showNone MEMBER showNone)
  Q_PROPERTY(QString noneText MEMBER noneText)
  Q_PROPERTY(bool showTable MEMBER showTable)
  Q_PROPERTY(QString summary MEMBER summary)
  Q_PROPERTY(QString staleSummary MEMBER staleSummary)
  Q_PROPERTY(QString nameHeader MEMBER nameHeader)
  Q_PROPERTY(QString sizeHeader MEMBER sizeHeader)
  Q_PROPERTY(QString modifiedHeader MEMBER modifiedHeader)
  Q_PROPERTY(int sortColumn MEMBER sortColumn)
  Q_PROPERTY(bool ascending MEMBER ascending)
  Q_PROPERTY(QString staleLabel MEMBER staleLabel)
  Q_PROPERTY(QString revealLabel MEMBER revealLabel)
  Q_PROPERTY(QString copyLabel MEMBER copyLabel)
  Q_PROPERTY(QString trashLabel MEMBER trashLabel)
  Q_PROPERTY(QString movingLabel MEMBER movingLabel)

 public:
  QString path, pathHint, minSizeLabel;
  QList<ValueChoice> sizeChoices;
  qint64 sizeShown = 0;
  bool showKinds = false;
  QString kindLabel;
  QList<ValueChoice> kindChoices;
  qint64 kindShown = -1;
  bool scanning = false;
  QString scanLabel, scanningTitle;
  bool showError = false;
  QString errorText;
  QString notesText;  // what the search left out; empty when nothing
  // The notes above the table, or, when the search found nothing, in place of "No large files
  // found": what it left out may hold large files.
  bool showNotes = false, showIncomplete = false;
  bool showIdle = false;
  QString idleTitle, idleHint;
  bool showNone = false;
  QString noneText;
  bool showTable = false;
  QString summary, staleSummary, nameHeader, sizeHeader, modifiedHeader;
  int sortColumn = 0;  // 0 size, 1 name, 2 modified
  bool ascending = false;
  QString staleLabel, revealLabel, copyLabel, trashLabel, movingLabel;
};

LargeFilesView largeFilesView(const LargeFilesState& state, const AppLocalizations& l,
                              const QString& platform);

}  // namespace zt::app::files
