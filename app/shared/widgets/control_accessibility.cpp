#include "shared/widgets/control_accessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <array>

namespace zt::app {
namespace {

// The object behind an item's `Accessible` attached properties; Qt parents it to the item.
QObject* attachedOf(const QQuickItem* item) {
  for (QObject* child : item->children()) {
    if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0) return child;
  }
  return nullptr;
}

// The shared controls a user acts on, by QML type. A declaration that adds properties to one
// makes a type of its own (TarvoButton_QML_12) whose base is the control's (TarvoButton_QMLTYPE_4).
bool isSharedControl(const QString& className) {
  static constexpr std::array<QLatin1StringView, 11> kControls{
      QLatin1StringView("TarvoButton_QML"),    QLatin1StringView("TarvoIconButton_QML"),
      QLatin1StringView("TarvoChip_QML"),      QLatin1StringView("TarvoCheckbox_QML"),
      QLatin1StringView("TarvoSwitch_QML"),    QLatin1StringView("TarvoRadio_QML"),
      QLatin1StringView("TarvoChoice_QML"),    QLatin1StringView("SectionTab_QML"),
      QLatin1StringView("TarvoNavRow_QML"),    QLatin1StringView("TarvoDropdown_QML"),
      QLatin1StringView("HoverIconButton_QML")};
  return std::any_of(kControls.begin(), kControls.end(),
                     [&](QLatin1StringView control) { return className.startsWith(control); });
}

bool attachedFlag(const QObject* attached, const char* name) {
  return attached && attached->property(name).toBool();
}

// The accessible items below `item`, as Qt Quick gathers them: an item that is not
// accessible, or is ignored, hands its place to its own children.
void accessibleChildren(QQuickItem* item, QList<QQuickItem*>& out) {
  for (QQuickItem* child : item->childItems()) {
    const bool ignored = attachedFlag(attachedOf(child), "ignored");
    if (!ignored && QAccessible::queryAccessibleInterface(child)) {
      out << child;
    } else {
      accessibleChildren(child, out);
    }
  }
}

// An actionable control as Qt Quick presents it, with the disabled state added.
class ControlInterface : public QAccessibleObject, public QAccessibleActionInterface {
 public:
  explicit ControlInterface(QQuickItem* item) : QAccessibleObject(item), m_item(item) {
    QObject::connect(item, &QQuickItem::enabledChanged, item, [item] {
      QAccessible::State changed;
      changed.disabled = true;
      changed.focusable = true;
      QAccessibleStateChangeEvent event(item, changed);
      QAccessible::updateAccessibility(&event);
    });
  }

  bool isValid() const override { return !m_item.isNull(); }
  QWindow* window() const override { return m_item ? m_item->window() : nullptr; }

  QRect rect() const override {
    if (!m_item || !m_item->window()) return {};
    const QRectF scene = m_item->mapRectToScene(m_item->boundingRect());
    return QRect(m_item->window()->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
  }

  QAccessibleInterface* parent() const override {
    if (!m_item) return nullptr;
    for (QQuickItem* up = m_item->parentItem(); up; up = up->parentItem()) {
      if (m_item->window() && up == m_item->window()->contentItem()) {
        return QAccessible::queryAccessibleInterface(m_item->window());
      }
      if (QAccessibleInterface* node = QAccessible::queryAccessibleInterface(up)) return node;
    }
    return m_item->window() ? QAccessible::queryAccessibleInterface(m_item->window()) : nullptr;
  }

  int childCount() const override { return children().size(); }
  QAccessibleInterface* child(int index) const override {
    const QList<QQuickItem*> items = children();
    if (index < 0 || index >= items.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(items.at(index));
  }
  int indexOfChild(const QAccessibleInterface* node) const override {
    return node ? children().indexOf(qobject_cast<QQuickItem*>(node->object())) : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QList<QQuickItem*> items = children();
    for (auto it = items.crbegin(); it != items.crend(); ++it) {
      QAccessibleInterface* node = QAccessible::queryAccessibleInterface(*it);
      if (node && node->rect().contains(x, y)) return node;
    }
    return nullptr;
  }

  QString text(QAccessible::Text kind) const override {
    const QObject* attached = attachedOrNull();
    if (!attached) return {};
    if (kind == QAccessible::Name) return attached->property("name").toString();
    if (kind == QAccessible::Description) return attached->property("description").toString();
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}

  QAccessible::Role role() const override {
    const QObject* attached = attachedOrNull();
    return attached ? QAccessible::Role(attached->property("role").toInt()) : QAccessible::NoRole;
  }

  QAccessible::State state() const override {
    QAccessible::State st;
    if (!m_item) return st;
    const QObject* attached = attachedOrNull();
    st.checkable = attachedFlag(attached, "checkable");
    st.checked = attachedFlag(attached, "checked");
    st.checkStateMixed = attachedFlag(attached, "checkStateMixed");
    st.pressed = attachedFlag(attached, "pressed");
    st.selected = attachedFlag(attached, "selected");
    st.selectable = attachedFlag(attached, "selectable");
    st.defaultButton = attachedFlag(attached, "defaultButton");
    const QQuickWindow* shown = m_item->window();
    st.invisible =
        !shown || !shown->isVisible() || !m_item->isVisible() || qFuzzyIsNull(m_item->opacity());
    st.disabled = !m_item->isEnabled();
    st.focusable =
        !st.disabled && (m_item->activeFocusOnTab() || attachedFlag(attached, "focusable"));
    st.focused = m_item->hasActiveFocus();
    return st;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return QAccessibleObject::interface_cast(type);
  }

  QStringList actionNames() const override {
    QStringList names;
    const QAccessible::Role r = role();
    if (r == QAccessible::CheckBox || r == QAccessible::RadioButton) names << toggleAction();
    names << pressAction();
    if (state().focusable) names << setFocusAction();
    return names;
  }

  void doAction(const QString& name) override {
    if (!m_item || !m_item->isEnabled()) return;
    if (name == setFocusAction()) {
      m_item->forceActiveFocus();
      return;
    }
    QObject* attached = attachedOrNull();
    if (!attached) return;
    // A check box, radio button or switch toggles by being pressed: its toggle action, which
    // screen readers offer first, does what the press does.
    if (name == pressAction() || name == toggleAction()) {
      QMetaObject::invokeMethod(attached, "pressAction");
    }
  }

  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QObject* attachedOrNull() const { return m_item ? attachedOf(m_item) : nullptr; }
  QList<QQuickItem*> children() const {
    QList<QQuickItem*> items;
    if (m_item) accessibleChildren(m_item, items);
    return items;
  }

  QPointer<QQuickItem> m_item;
};

QAccessibleInterface* controlFactory(const QString& className, QObject* object) {
  if (!isSharedControl(className)) return nullptr;
  auto* item = qobject_cast<QQuickItem*>(object);
  return item ? new ControlInterface(item) : nullptr;
}

}  // namespace

void installControlAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(controlFactory);
    return true;
  }();
  Q_UNUSED(installed);
}

}  // namespace zt::app
