#include "shared/utils/unbroken_selection.h"

#include <QClipboard>
#include <QGuiApplication>

namespace zt::app {

UnbrokenSelection::UnbrokenSelection(QObject* parent) : QObject(parent) {
  if (QClipboard* clipboard = QGuiApplication::clipboard(); clipboard->supportsSelection()) {
    connect(clipboard, &QClipboard::selectionChanged, this,
            &UnbrokenSelection::mendPrimarySelection);
  }
}

void UnbrokenSelection::setTarget(QQuickItem* target) {
  if (target_ == target) return;
  target_ = target;
  emit targetChanged();
}

QString UnbrokenSelection::withoutBreaks(const QString& text) {
  QString whole = text;
  whole.remove(QLatin1Char('\n'));
  whole.remove(QChar(QChar::ParagraphSeparator));
  whole.remove(QChar(QChar::LineSeparator));
  return whole;
}

QString UnbrokenSelection::selectedText() const {
  return target_ ? target_->property("selectedText").toString() : QString();
}

bool UnbrokenSelection::copy() const {
  const QString selected = selectedText();
  if (selected.isEmpty()) return false;
  QGuiApplication::clipboard()->setText(withoutBreaks(selected), QClipboard::Clipboard);
  return true;
}

// The text field puts its selection into the primary selection as it stands, breaks and
// all, once the mouse lets go; this follows it and writes the piece whole. Another
// program's selection is left alone: it never equals this field's selection with breaks.
void UnbrokenSelection::mendPrimarySelection() {
  const QString selected = selectedText();
  if (selected.isEmpty()) return;
  QClipboard* clipboard = QGuiApplication::clipboard();
  const QString primary = clipboard->text(QClipboard::Selection);
  if (primary == withoutBreaks(primary)) return;
  if (withoutBreaks(primary) != withoutBreaks(selected)) return;
  clipboard->setText(withoutBreaks(primary), QClipboard::Selection);
}

}  // namespace zt::app
