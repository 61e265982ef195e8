#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

namespace zt::kit {

// Text helpers for bindings: what a screen reader reads of a shown text.
class ZmText : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;
  // The text without the invisible break characters a view adds (withoutBreakHints).
  Q_INVOKABLE static QString spoken(const QString& text);
};

}  // namespace zt::kit
