#include "shared/widgets/control_accessibility.h"

#include <QAccessible>
#include <QQuickItem>
#include <algorithm>
#include <array>

#include "shared/widgets/dialog_cover.h"
#include "shared/widgets/item_accessible.h"
#include "shared/widgets/password_field_accessible.h"

namespace zt::app {
namespace {

// The shared controls a user acts on, by QML type. A declaration that adds properties to one
// makes a type of its own (TarvoButton_QML_12) whose base is the control's (TarvoButton_QMLTYPE_4).
bool isSharedControl(const QString& className) {
  static constexpr std::array<QLatin1StringView, 15> kControls{
      QLatin1StringView("TarvoButton_QML"),
      QLatin1StringView("TarvoIconButton_QML"),
      QLatin1StringView("TarvoChip_QML"),
      QLatin1StringView("TarvoCheckbox_QML"),
      QLatin1StringView("TarvoSwitch_QML"),
      QLatin1StringView("TarvoRadio_QML"),
      QLatin1StringView("TarvoChoice_QML"),
      QLatin1StringView("SectionTab_QML"),
      QLatin1StringView("TarvoNavRow_QML"),
      QLatin1StringView("TarvoDropdown_QML"),
      QLatin1StringView("HoverIconButton_QML"),
      QLatin1StringView("WindowButton_QML"),
      QLatin1StringView("NotificationIconButton_QML"),
      QLatin1StringView("HoverWidget_QML"),
      QLatin1StringView("ProcessRow_QML")};
  return std::any_of(kControls.begin(), kControls.end(),
                     [&](QLatin1StringView control) { return className.startsWith(control); });
}

// An actionable control as Qt Quick presents it, with the disabled state added.
class ControlInterface : public QuickItemAccessible, public QAccessibleActionInterface {
 public:
  explicit ControlInterface(QQuickItem* item) : QuickItemAccessible(item) {
    QObject::connect(item, &QQuickItem::enabledChanged, item, [item] {
      QAccessible::State changed;
      changed.disabled = true;
      changed.focusable = true;
      QAccessibleStateChangeEvent event(item, changed);
      QAccessible::updateAccessibility(&event);
    });
  }

  QAccessible::Role role() const override {
    const QObject* properties = attached();
    return properties ? QAccessible::Role(properties->property("role").toInt())
                      : QAccessible::NoRole;
  }

  QAccessible::State state() const override {
    QAccessible::State st;
    if (!item()) return st;
    const QObject* properties = attached();
    st.checkable = accessibleAttachedFlag(properties, "checkable");
    st.checked = accessibleAttachedFlag(properties, "checked");
    st.checkStateMixed = accessibleAttachedFlag(properties, "checkStateMixed");
    st.pressed = accessibleAttachedFlag(properties, "pressed");
    st.selected = accessibleAttachedFlag(properties, "selected");
    st.selectable = accessibleAttachedFlag(properties, "selectable");
    st.defaultButton = accessibleAttachedFlag(properties, "defaultButton");
    st.invisible = hidden();
    st.offscreen = !st.invisible && outOfView();
    st.disabled = !item()->isEnabled();
    st.focusable = !st.disabled &&
                   (item()->activeFocusOnTab() || accessibleAttachedFlag(properties, "focusable"));
    st.focused = item()->hasActiveFocus();
    return st;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return QuickItemAccessible::interface_cast(type);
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
    if (!item() || !item()->isEnabled()) return;
    if (name == setFocusAction()) {
      item()->forceActiveFocus();
      return;
    }
    QObject* properties = attached();
    if (!properties) return;
    // A check box, radio button or switch toggles by being pressed: its toggle action, which
    // screen readers offer first, does what the press does.
    if (name == pressAction() || name == toggleAction()) {
      QMetaObject::invokeMethod(properties, "pressAction");
    }
  }

  QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* controlFactory(const QString& className, QObject* object) {
  auto* item = qobject_cast<QQuickItem*>(object);
  if (!item) return nullptr;
  if (isSharedControl(className)) return new ControlInterface(item);
  if (isPasswordField(className)) return new PasswordFieldInterface(item);
  return coveredContentInterface(item);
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
