#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>

#include "features/tools/state/shredder_notifier.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::tools {

// A pass-count chip: its label and whether it is the chosen count.
struct ShredPassChoice {
  Q_GADGET
  QML_VALUE_TYPE(shredPassChoice)
  Q_PROPERTY(int passes MEMBER passes)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(bool selected MEMBER selected)

 public:
  int passes = 0;
  QString label;
  bool selected = false;
  bool operator==(const ShredPassChoice&) const = default;
};

// A listed file: name, full path and size.
struct ShredFileRow {
  Q_GADGET
  QML_VALUE_TYPE(shredFileRow)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(QString path MEMBER path)
  Q_PROPERTY(QString size MEMBER size)

 public:
  QString name;
  QString path;
  QString size;
  bool operator==(const ShredFileRow&) const = default;
};

// The confirmation asked before anything is destroyed.
struct ShredConfirmView {
  Q_GADGET
  QML_VALUE_TYPE(shredConfirmView)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString files MEMBER files)
  Q_PROPERTY(QString passes MEMBER passes)
  Q_PROPERTY(QString warning MEMBER warning)
  Q_PROPERTY(QString cancelLabel MEMBER cancelLabel)
  Q_PROPERTY(QString confirmLabel MEMBER confirmLabel)

 public:
  QString title;
  QString files;
  QString passes;
  QString warning;
  QString cancelLabel;
  QString confirmLabel;
  bool operator==(const ShredConfirmView&) const = default;
};

// The quick shredder: which screen shows ("shredding", "result", "error", "main") and
// the texts of each.
struct ShredderToolView {
  Q_GADGET
  QML_VALUE_TYPE(shredderToolView)
  Q_PROPERTY(QString screen MEMBER screen)
  Q_PROPERTY(QString shredding MEMBER shredding)
  Q_PROPERTY(QString overwriting MEMBER overwriting)
  Q_PROPERTY(QString completeTitle MEMBER completeTitle)
  Q_PROPERTY(QString destroyed MEMBER destroyed)
  Q_PROPERTY(QString overwritten MEMBER overwritten)
  Q_PROPERTY(QString failuresTitle MEMBER failuresTitle)
  Q_PROPERTY(QString failures MEMBER failures)
  Q_PROPERTY(QString doneLabel MEMBER doneLabel)
  Q_PROPERTY(QString failedTitle MEMBER failedTitle)
  Q_PROPERTY(QString errorText MEMBER errorText)
  Q_PROPERTY(QString tryAgainLabel MEMBER tryAgainLabel)
  Q_PROPERTY(QString dropHint MEMBER dropHint)
  Q_PROPERTY(QString dropWarning MEMBER dropWarning)
  Q_PROPERTY(QString passesLabel MEMBER passesLabel)
  Q_PROPERTY(QList<zt::app::tools::ShredPassChoice> passChoices MEMBER passChoices)
  Q_PROPERTY(QList<zt::app::tools::ShredFileRow> files MEMBER files)
  Q_PROPERTY(QString noFiles MEMBER noFiles)
  Q_PROPERTY(QString removeTip MEMBER removeTip)
  Q_PROPERTY(QString warningTitle MEMBER warningTitle)
  Q_PROPERTY(QString warningBody MEMBER warningBody)
  Q_PROPERTY(QString summary MEMBER summary)
  Q_PROPERTY(QString clearAllLabel MEMBER clearAllLabel)
  Q_PROPERTY(QString shredLabel MEMBER shredLabel)
  Q_PROPERTY(bool canShred MEMBER canShred)
  Q_PROPERTY(zt::app::tools::ShredConfirmView confirm MEMBER confirm)

 public:
  QString screen;
  QString shredding;
  QString overwriting;
  QString completeTitle;
  QString destroyed;
  QString overwritten;
  QString failuresTitle;  // empty when nothing failed
  QString failures;
  QString doneLabel;
  QString failedTitle;
  QString errorText;
  QString tryAgainLabel;
  QString dropHint;
  QString dropWarning;
  QString passesLabel;
  QList<ShredPassChoice> passChoices;
  QList<ShredFileRow> files;
  QString noFiles;
  QString removeTip;
  QString warningTitle;
  QString warningBody;
  QString summary;  // empty without files
  QString clearAllLabel;
  QString shredLabel;
  bool canShred = false;
  ShredConfirmView confirm;
  bool operator==(const ShredderToolView&) const = default;
};

ShredderToolView shredderToolView(const ShredderState& state, const AppLocalizations& l10n);

}  // namespace zt::app::tools
