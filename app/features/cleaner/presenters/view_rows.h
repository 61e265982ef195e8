#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

namespace zt::app::cleaner {

// A name with a size beside it: a category of a confirmation or of a running scan.
struct JunkSizedLine {
  Q_GADGET
  QML_VALUE_TYPE(junkSizedLine)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QString size MEMBER size)

 public:
  QString label;
  QString size;
  bool operator==(const JunkSizedLine&) const = default;
};

// A small figure under its caption, with an optional note below ("" when none).
struct JunkFigureTile {
  Q_GADGET
  QML_VALUE_TYPE(junkFigureTile)
  Q_PROPERTY(QString caption MEMBER caption)
  Q_PROPERTY(QString value MEMBER value)
  Q_PROPERTY(QString note MEMBER note)

 public:
  QString caption;
  QString value;
  QString note;
  bool operator==(const JunkFigureTile&) const = default;
};

// The confirmation of a clean in the Browsers or Projects tab: title, body and the two
// buttons.
struct TabConfirmView {
  Q_GADGET
  QML_VALUE_TYPE(tabConfirmView)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString body MEMBER body)
  Q_PROPERTY(QString cancelLabel MEMBER cancelLabel)
  Q_PROPERTY(QString okLabel MEMBER okLabel)

 public:
  QString title;
  QString body;
  QString cancelLabel;
  QString okLabel;
};

}  // namespace zt::app::cleaner
