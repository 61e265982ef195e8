#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace zt::kit {

// The system clipboard for QML.
class ZmClipboard : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
 public:
  using QObject::QObject;
  Q_INVOKABLE static void setText(const QString& text);
  Q_INVOKABLE static QString text();
};

}  // namespace zt::kit
