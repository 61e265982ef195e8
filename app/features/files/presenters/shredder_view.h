#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QString>

#include "features/files/state/shredder_state.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::files {

// One entry of the pass choice.
struct PassChoice {
  Q_GADGET
  QML_VALUE_TYPE(passChoice)
  Q_PROPERTY(int value MEMBER value)
  Q_PROPERTY(QString label MEMBER label)

 public:
  int value = 0;
  QString label;
  bool operator==(const PassChoice&) const = default;
};

// The shredder tab: the file view, the run and the summary card, with the texts of the
// add dialog and the confirmation.
struct ShredderView {
  Q_GADGET
  QML_VALUE_TYPE(shredderView)
  Q_PROPERTY(bool showFiles MEMBER showFiles)
  Q_PROPERTY(bool shredding MEMBER shredding)
  Q_PROPERTY(bool showResult MEMBER showResult)
  Q_PROPERTY(QString addLabel MEMBER addLabel)
  Q_PROPERTY(QString clearLabel MEMBER clearLabel)
  Q_PROPERTY(QString passesLabel MEMBER passesLabel)
  Q_PROPERTY(QList<zt::app::files::PassChoice> passChoices MEMBER passChoices)
  Q_PROPERTY(int passes MEMBER passes)
  // The files themselves are a list model of the page.
  Q_PROPERTY(bool hasFiles MEMBER hasFiles)
  Q_PROPERTY(QString emptyTitle MEMBER emptyTitle)
  Q_PROPERTY(QString emptyHint MEMBER emptyHint)
  Q_PROPERTY(QString footerWarning MEMBER footerWarning)
  Q_PROPERTY(QString summary MEMBER summary)
  Q_PROPERTY(QString shredLabel MEMBER shredLabel)
  Q_PROPERTY(QString shreddingTitle MEMBER shreddingTitle)
  Q_PROPERTY(QString shreddingDetail MEMBER shreddingDetail)
  Q_PROPERTY(QString addTitle MEMBER addTitle)
  Q_PROPERTY(QString addHint MEMBER addHint)
  Q_PROPERTY(QString dragHint MEMBER dragHint)
  Q_PROPERTY(QString addConfirm MEMBER addConfirm)
  Q_PROPERTY(QString cancelLabel MEMBER cancelLabel)
  Q_PROPERTY(QString removeLabel MEMBER removeLabel)
  Q_PROPERTY(QString confirmTitle MEMBER confirmTitle)
  Q_PROPERTY(QString confirmBody MEMBER confirmBody)
  Q_PROPERTY(QString confirmPasses MEMBER confirmPasses)
  Q_PROPERTY(QString confirmWarningTitle MEMBER confirmWarningTitle)
  Q_PROPERTY(QString confirmWarning MEMBER confirmWarning)
  Q_PROPERTY(QString confirmAction MEMBER confirmAction)
  Q_PROPERTY(QString resultTitle MEMBER resultTitle)
  Q_PROPERTY(QString resultText MEMBER resultText)
  Q_PROPERTY(bool showErrors MEMBER showErrors)
  Q_PROPERTY(QString errorsTitle MEMBER errorsTitle)
  Q_PROPERTY(QString errorsText MEMBER errorsText)
  Q_PROPERTY(QString doneLabel MEMBER doneLabel)

 public:
  bool showFiles = true, shredding = false, showResult = false;
  QString addLabel, clearLabel, passesLabel;
  QList<PassChoice> passChoices;
  int passes = ShredderState::kDefaultPasses;
  bool hasFiles = false;
  QString emptyTitle, emptyHint, footerWarning, summary, shredLabel;
  QString shreddingTitle, shreddingDetail;
  QString addTitle, addHint, dragHint, addConfirm, cancelLabel, removeLabel;
  QString confirmTitle, confirmBody, confirmPasses, confirmWarningTitle, confirmWarning,
      confirmAction;
  QString resultTitle, resultText;
  bool showErrors = false;
  QString errorsTitle, errorsText, doneLabel;
};

ShredderView shredderView(const ShredderState& state, const AppLocalizations& l,
                          const QString& platform);

// The non-empty trimmed lines of the add dialog's text.
QStringList enteredPaths(const QString& text);

}  // namespace zt::app::files
