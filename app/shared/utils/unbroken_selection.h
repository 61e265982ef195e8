#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QQuickItem>

namespace zt::app {

// A text drawn over several lines by breaks of its own (a deep folder laid out after its
// "/"s) is one piece wherever it leaves the text: the primary selection the mouse sets (what
// a middle click pastes) and a copy hold it without the breaks.
class UnbrokenSelection : public QObject {
  Q_OBJECT
  QML_ELEMENT
  // The TextEdit whose selection is kept whole.
  Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY targetChanged)

 public:
  explicit UnbrokenSelection(QObject* parent = nullptr);

  QQuickItem* target() const { return target_; }
  void setTarget(QQuickItem* target);

  // The text with the breaks the layout put in taken out again.
  static QString withoutBreaks(const QString& text);
  // Puts the target's selection, without its breaks, on the clipboard; false when nothing is
  // selected.
  Q_INVOKABLE bool copy() const;

 signals:
  void targetChanged();

 private:
  void mendPrimarySelection();
  QString selectedText() const;

  QPointer<QQuickItem> target_;
};

}  // namespace zt::app
