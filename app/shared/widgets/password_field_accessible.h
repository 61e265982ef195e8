#pragma once

#include <QAccessible>
#include <QString>

#include "shared/widgets/item_accessible.h"

namespace zt::app {

// Whether a QML type is the shared password field (TarvoPasswordField, or a declaration
// built on it).
bool isPasswordField(const QString& className);

// A password field as assistive technology sees it: an editable text that holds as many
// mask characters as the field holds characters, whether the password is shown on screen
// or hidden, so that no other program can read it through the accessibility bus. Caret,
// selection and character boxes follow the field.
class PasswordFieldInterface : public QuickItemAccessible,
                               public QAccessibleTextInterface,
                               public QAccessibleActionInterface {
 public:
  explicit PasswordFieldInterface(QQuickItem* item) : QuickItemAccessible(item) {}

  QAccessible::Role role() const override { return QAccessible::EditableText; }
  QAccessible::State state() const override;
  // A field has no accessible children of its own.
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text kind) const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // Text
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  // Actions
  QStringList actionNames() const override;
  void doAction(const QString& name) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QChar mask() const;
  QRectF fieldBox(int offset) const;
};

}  // namespace zt::app
