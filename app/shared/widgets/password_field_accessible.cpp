#include "shared/widgets/password_field_accessible.h"

#include <QQuickItem>
#include <algorithm>

namespace zt::app {

bool isPasswordField(const QString& className) {
  return className.startsWith(QLatin1StringView("TarvoPasswordField_QML"));
}

QAccessible::State PasswordFieldInterface::state() const {
  QAccessible::State st;
  if (!item()) return st;
  st.editable = true;
  st.passwordEdit = true;
  st.selectableText = true;
  st.invisible = hidden();
  st.offscreen = !st.invisible && outOfView();
  st.disabled = !item()->isEnabled();
  st.readOnly = item()->property("readOnly").toBool();
  st.focusable = !st.disabled && item()->activeFocusOnTab();
  st.focused = item()->hasActiveFocus();
  return st;
}

QString PasswordFieldInterface::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value) return text(0, characterCount());
  // The field's own label: Qt Quick clears the name of a password field when assistive
  // technology connects, whatever the field says.
  if (kind == QAccessible::Name && item()) {
    const QString label = item()->property("semanticLabel").toString();
    return label.isEmpty() ? item()->property("placeholderText").toString() : label;
  }
  return QuickItemAccessible::text(kind);
}

void* PasswordFieldInterface::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
  return QuickItemAccessible::interface_cast(type);
}

QChar PasswordFieldInterface::mask() const {
  const QString character = item() ? item()->property("passwordCharacter").toString() : QString();
  return character.isEmpty() ? QChar(0x2022) : character.front();
}

QString PasswordFieldInterface::text(int startOffset, int endOffset) const {
  const int count = characterCount();
  const int start = std::clamp(startOffset, 0, count);
  const int end = std::clamp(endOffset < 0 ? count : endOffset, start, count);
  return QString(end - start, mask());
}

int PasswordFieldInterface::characterCount() const {
  return item() ? item()->property("length").toInt() : 0;
}

int PasswordFieldInterface::cursorPosition() const {
  return item() ? item()->property("cursorPosition").toInt() : 0;
}

void PasswordFieldInterface::setCursorPosition(int position) {
  if (item()) item()->setProperty("cursorPosition", std::clamp(position, 0, characterCount()));
}

void PasswordFieldInterface::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = 0;
  if (selectionIndex != 0 || selectionCount() == 0) return;
  *startOffset = item()->property("selectionStart").toInt();
  *endOffset = item()->property("selectionEnd").toInt();
}

int PasswordFieldInterface::selectionCount() const {
  if (!item()) return 0;
  return item()->property("selectionStart") != item()->property("selectionEnd") ? 1 : 0;
}

void PasswordFieldInterface::addSelection(int startOffset, int endOffset) {
  setSelection(0, startOffset, endOffset);
}

void PasswordFieldInterface::removeSelection(int selectionIndex) {
  if (item() && selectionIndex == 0) QMetaObject::invokeMethod(item(), "deselect");
}

void PasswordFieldInterface::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (!item() || selectionIndex != 0) return;
  const int count = characterCount();
  QMetaObject::invokeMethod(item(), "select", Q_ARG(int, std::clamp(startOffset, 0, count)),
                            Q_ARG(int, std::clamp(endOffset, 0, count)));
}

// The box of the character at `offset`, in the field's own coordinates.
QRectF PasswordFieldInterface::fieldBox(int offset) const {
  QRectF box;
  if (item()) {
    QMetaObject::invokeMethod(item(), "positionToRectangle", Q_RETURN_ARG(QRectF, box),
                              Q_ARG(int, offset));
  }
  return box;
}

QRect PasswordFieldInterface::characterRect(int offset) const {
  if (!item() || offset < 0 || offset >= characterCount()) return {};
  QRectF box = fieldBox(offset);
  box.setRight(fieldBox(offset + 1).left());
  return QRectF(item()->mapToGlobal(box.topLeft()), box.size()).toAlignedRect();
}

int PasswordFieldInterface::offsetAtPoint(const QPoint& point) const {
  if (!item()) return -1;
  const QPointF local = item()->mapFromGlobal(QPointF(point));
  if (!item()->contains(local)) return -1;
  const int count = characterCount();
  for (int offset = 0; offset < count; ++offset) {
    if (local.x() < fieldBox(offset + 1).left()) return offset;
  }
  return count > 0 ? count - 1 : -1;
}

QString PasswordFieldInterface::attributes(int offset, int* startOffset, int* endOffset) const {
  Q_UNUSED(offset);
  *startOffset = 0;
  *endOffset = characterCount();
  return {};
}

QStringList PasswordFieldInterface::actionNames() const {
  return state().focusable ? QStringList{setFocusAction()} : QStringList{};
}

void PasswordFieldInterface::doAction(const QString& name) {
  if (item() && item()->isEnabled() && name == setFocusAction()) item()->forceActiveFocus();
}

}  // namespace zt::app
