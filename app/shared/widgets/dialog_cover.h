#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QSet>

class QAccessibleInterface;
class QQmlEngine;
class QJSEngine;

namespace zt::app {

// The modal dialogs open in the application (each TarvoDialog reports its own), so that what
// they cover can be hidden from assistive technology.
class OpenDialogs : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  // Whether any dialog is open.
  Q_PROPERTY(bool any READ any NOTIFY changed)

 public:
  static OpenDialogs* instance();
  static OpenDialogs* create(QQmlEngine*, QJSEngine*);

  bool any() const { return !m_open.isEmpty(); }
  // From when a dialog starts to show until it has gone; a dialog destroyed while open
  // counts as closed.
  Q_INVOKABLE void opened(QObject* dialog);
  Q_INVOKABLE void closed(QObject* dialog);

 signals:
  void changed();

 private:
  explicit OpenDialogs(QObject* parent = nullptr) : QObject(parent) {}
  QSet<QObject*> m_open;
};

// The window's content under the dialogs: while a dialog is open it still shows, dimmed
// behind it, but assistive technology finds nothing of it: not shown, and without children.
class CoveredByDialogs : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  // Whether a dialog covers the content now.
  Q_PROPERTY(bool covered READ covered NOTIFY coveredChanged)

 public:
  explicit CoveredByDialogs(QQuickItem* parent = nullptr);
  bool covered() const { return OpenDialogs::instance()->any(); }

 signals:
  void coveredChanged();

 protected:
  // Makes the content a node of the tree, as an item with an accessible role is.
  void componentComplete() override;

 private:
  void tellAssistiveTechnology();
};

// The node of the covered content in the accessibility tree; none for any other item.
QAccessibleInterface* coveredContentInterface(QQuickItem* item);

}  // namespace zt::app
