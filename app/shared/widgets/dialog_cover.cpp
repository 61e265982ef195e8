#include "shared/widgets/dialog_cover.h"

#include <QAccessible>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>

#include "shared/widgets/item_accessible.h"
#include "widgets/window_frame.h"

namespace zt::app {

OpenDialogs* OpenDialogs::instance() {
  static auto* dialogs = new OpenDialogs();
  return dialogs;
}

OpenDialogs* OpenDialogs::create(QQmlEngine*, QJSEngine*) {
  QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
  return instance();
}

void OpenDialogs::opened(QObject* dialog) {
  if (!dialog || m_open.contains(dialog)) return;
  const bool before = any();
  m_open.insert(dialog);
  connect(dialog, &QObject::destroyed, this, [this, dialog] { closed(dialog); });
  if (any() != before) emit changed();
}

void OpenDialogs::closed(QObject* dialog) {
  if (!m_open.remove(dialog)) return;
  disconnect(dialog, &QObject::destroyed, this, nullptr);
  if (!any()) emit changed();
}

CoveredByDialogs::CoveredByDialogs(QQuickItem* parent) : QQuickItem(parent) {
  connect(OpenDialogs::instance(), &OpenDialogs::changed, this, [this] {
    emit coveredChanged();
    tellAssistiveTechnology();
  });
}

void CoveredByDialogs::componentComplete() {
  QQuickItem::componentComplete();
  QQmlProperty(this, QStringLiteral("Accessible.role"), qmlContext(this))
      .write(static_cast<int>(QAccessible::Client));
}

void CoveredByDialogs::tellAssistiveTechnology() {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent shown(this, covered() ? QAccessible::ObjectHide : QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
  QAccessibleEvent children(this, QAccessible::ObjectReorder);
  QAccessible::updateAccessibility(&children);
}

namespace {

// The content as one node, the plain container of the nodes below it; while covered, it
// holds only the window's title bar, which the dialogs leave free.
class CoveredContentInterface : public QuickItemAccessible {
 public:
  explicit CoveredContentInterface(CoveredByDialogs* item) : QuickItemAccessible(item) {}

  QAccessible::Role role() const override { return QAccessible::Client; }
  QAccessible::State state() const override {
    QAccessible::State st;
    st.invisible = hidden();
    return st;
  }
  int childCount() const override {
    return covered() ? static_cast<int>(titleBars().size()) : QuickItemAccessible::childCount();
  }
  QAccessibleInterface* child(int index) const override {
    if (!covered()) return QuickItemAccessible::child(index);
    const QList<QQuickItem*> bars = titleBars();
    return index >= 0 && index < bars.size() ? QAccessible::queryAccessibleInterface(bars.at(index))
                                             : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* node) const override {
    if (!covered()) return QuickItemAccessible::indexOfChild(node);
    return node ? static_cast<int>(titleBars().indexOf(qobject_cast<QQuickItem*>(node->object())))
                : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    if (!covered()) return QuickItemAccessible::childAt(x, y);
    for (QQuickItem* bar : titleBars()) {
      QAccessibleInterface* node = QAccessible::queryAccessibleInterface(bar);
      if (node && node->rect().contains(x, y)) return node;
    }
    return nullptr;
  }

 private:
  bool covered() const {
    const auto* content = static_cast<const CoveredByDialogs*>(item());
    return content && content->covered();
  }
  // The title bars that show in the covered content.
  QList<QQuickItem*> titleBars() const {
    QList<QQuickItem*> below;
    for (QQuickItem* bar : kit::WindowFrame::instance()->shownTitleBars()) {
      if (item() && item()->isAncestorOf(bar)) below << bar;
    }
    return below;
  }
};

}  // namespace

QAccessibleInterface* coveredContentInterface(QQuickItem* item) {
  auto* content = qobject_cast<CoveredByDialogs*>(item);
  return content ? new CoveredContentInterface(content) : nullptr;
}

}  // namespace zt::app
