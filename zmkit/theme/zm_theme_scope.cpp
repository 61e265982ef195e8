#include "theme/zm_theme_scope.h"

#include <QtQml/qqml.h>

#include <QQuickItem>

#include "theme/zm_themes.h"

namespace zt::kit {

namespace {

ZmThemeAttached* existingAttached(QObject* object) {
  return qobject_cast<ZmThemeAttached*>(qmlAttachedPropertiesObject<Zm>(object, false));
}

// The item a theme is inherited from: the visual parent, except that a popup's own item
// inherits from the item the popup was declared in.
QQuickItem* themeParent(QQuickItem* item) {
  QObject* owner = item->parent();
  if (owner && owner->inherits("QQuickPopup")) {
    if (auto* declaredIn = qobject_cast<QQuickItem*>(owner->parent())) return declaredIn;
  }
  return item->parentItem();
}

ZmTheme* inheritedTheme(QQuickItem* item) {
  for (QQuickItem* p = item ? themeParent(item) : nullptr; p; p = themeParent(p)) {
    if (auto* attached = existingAttached(p)) return attached->theme();
  }
  return nullptr;
}

// Items whose theme follows `item`: its visual children and the items of popups declared
// in it.
QList<QQuickItem*> themeChildren(QQuickItem* item) {
  QList<QQuickItem*> children = item->childItems();
  for (QObject* child : item->children()) {
    if (!child->inherits("QQuickPopup")) continue;
    if (auto* popupItem = child->findChild<QQuickItem*>(QString(), Qt::FindDirectChildrenOnly)) {
      children << popupItem;
    }
  }
  return children;
}

void pushDown(QQuickItem* item) {
  for (QQuickItem* child : themeChildren(item)) {
    if (auto* attached = existingAttached(child)) {
      attached->resetTheme();  // no-op for explicitly themed children, re-reads otherwise
      continue;
    }
    pushDown(child);
  }
}

}  // namespace

ZmThemeAttached::ZmThemeAttached(QObject* owner) : QObject(owner) {
  if (auto* item = qobject_cast<QQuickItem*>(owner)) {
    connect(item, &QQuickItem::parentChanged, this, &ZmThemeAttached::reinherit);
  }
  connect(ZmThemes::instance(), &ZmThemes::fallbackChanged, this, &ZmThemeAttached::reinherit);
  reinherit();
}

QQuickItem* ZmThemeAttached::ownerItem() const { return qobject_cast<QQuickItem*>(parent()); }

ZmTheme* ZmThemeAttached::theme() const {
  return m_resolved ? m_resolved.data() : ZmThemes::instance()->fallback();
}

void ZmThemeAttached::setTheme(ZmTheme* theme) {
  m_explicit = theme;
  if (!theme) {
    reinherit();
    return;
  }
  setResolved(theme);
}

void ZmThemeAttached::resetTheme() {
  if (m_explicit) return;
  reinherit();
}

void ZmThemeAttached::reinherit() {
  if (m_explicit) return;
  ZmTheme* inherited = inheritedTheme(ownerItem());
  setResolved(inherited ? inherited : ZmThemes::instance()->fallback());
}

void ZmThemeAttached::setResolved(ZmTheme* theme) {
  if (m_resolved == theme) return;
  m_resolved = theme;
  emit themeChanged();
  propagate();
}

void ZmThemeAttached::propagate() {
  if (QQuickItem* item = ownerItem()) pushDown(item);
}

}  // namespace zt::kit
