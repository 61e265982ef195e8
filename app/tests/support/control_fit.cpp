#include "support/control_fit.h"

#include <QAccessible>
#include <algorithm>

#include "notifications/pressable_areas.h"
#include "support/layout_settle.h"
#include "support/scene_geometry.h"

namespace zt::test {
namespace {

bool hasControlRole(const QQuickItem* item) {
  QAccessibleInterface* accessible =
      QAccessible::queryAccessibleInterface(const_cast<QQuickItem*>(item));
  if (!accessible) return false;
  switch (accessible->role()) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::Dial:
    case QAccessible::PageTab:
    case QAccessible::Link:
    case QAccessible::MenuItem:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
      return true;
    default:
      return false;
  }
}

QString describe(const QQuickItem* item) {
  QString name;
  if (QAccessibleInterface* accessible =
          QAccessible::queryAccessibleInterface(const_cast<QQuickItem*>(item))) {
    name = accessible->text(QAccessible::Name).simplified();
  }
  if (name.isEmpty()) name = item->property("text").toString().simplified();
  const QString key = keyOf(item);
  return name.isEmpty() ? key : QStringLiteral("%1 \"%2\"").arg(key, name);
}

// The controls that lie in no other control of the list.
QList<const QQuickItem*> outermostItems(const QList<const QQuickItem*>& controls) {
  QList<const QQuickItem*> kept;
  for (const QQuickItem* control : controls) {
    if (std::none_of(controls.begin(), controls.end(), [&](const QQuickItem* other) {
          return other != control && other->isAncestorOf(control);
        })) {
      kept << control;
    }
  }
  return kept;
}

// The areas of controls that lie in no other control: a button's own mouse area goes with it.
QList<kit::PressableArea> outermost(const QList<kit::PressableArea>& areas) {
  QList<const QQuickItem*> items;
  for (const kit::PressableArea& area : areas) items << area.item;
  const QList<const QQuickItem*> kept = outermostItems(items);
  QList<kit::PressableArea> outer;
  for (const kit::PressableArea& area : areas) {
    if (kept.contains(area.item)) outer << area;
  }
  return outer;
}

// The popup of the window's overlay that holds `item`, or null for the window's content.
const QQuickItem* popupOf(const QQuickItem* item) {
  for (const QQuickItem* up = item; up && up->parentItem(); up = up->parentItem()) {
    if (up->parentItem()->inherits("QQuickOverlay")) return up;
  }
  return nullptr;
}

struct Shown {
  QList<const QQuickItem*> controls;
  QList<const QQuickItem*> scrollBars;
  QList<const QQuickItem*> texts;
};

void collectShown(const QQuickItem* item, Shown& out) {
  if (!item->isVisible() || qFuzzyIsNull(item->opacity())) return;
  if (item->inherits("QQuickText")) {
    if (!item->property("text").toString().trimmed().isEmpty()) out.texts << item;
    return;
  }
  if (item->inherits("QQuickScrollBar")) {
    out.scrollBars << item;
    return;
  }
  // A control's own parts (its mouse area, a check box in a row) stand or fall with it; its
  // texts are looked at for a scroll bar over them.
  if (isControl(item)) out.controls << item;
  for (const QQuickItem* child : item->childItems()) collectShown(child, out);
}

// Where a text's letters are drawn (a text's box may run on past them), in the window.
QRectF paintedRect(const QQuickItem* text) {
  const double painted = std::min(text->width(), text->property("contentWidth").toReal());
  const int align = text->property("horizontalAlignment").toInt();
  const double x = align & Qt::AlignRight     ? text->width() - painted
                   : align & Qt::AlignHCenter ? (text->width() - painted) / 2
                                              : 0;
  return text->mapRectToScene(QRectF(x, 0, painted, text->height()));
}

// The part of the item that is seen: inside every box that clips it.
QRectF seenRect(const QQuickItem* item, QRectF rect) {
  for (const QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
    if (up->clip()) rect = rect.intersected(sceneRectOf(up));
  }
  return rect;
}

// The nearest box holding the control that it runs out of: an ancestor with a size of its
// own (a card, a bar, a row) up to the scrolling area or the popup it lies in. A button
// drawn below its bar reads as belonging to what is under it.
const QQuickItem* boxItLeaves(const QQuickItem* control, const QRectF& rect) {
  for (const QQuickItem* up = control->parentItem(); up && up->parentItem();
       up = up->parentItem()) {
    const QQuickItem* above = up->parentItem();
    if (above->inherits("QQuickFlickable") || above->inherits("QQuickOverlay") ||
        up->inherits("QQuickFlickable") || up->inherits("QQuickPopupItem")) {
      return nullptr;
    }
    if (up->width() > 0 && up->height() > 0 &&
        !sceneRectOf(up).adjusted(-1, -1, 1, 1).contains(rect)) {
      return up;
    }
  }
  return nullptr;
}

QString placementProblem(const QQuickItem* control) {
  const QRectF rect = sceneRectOf(control);
  if (const QQuickItem* box = clipperOf(control);
      box && !box->inherits("QQuickFlickable") && box->width() > 0 && box->height() > 0 &&
      !sceneRectOf(box).adjusted(-1, -1, 1, 1).contains(rect)) {
    return QStringLiteral("is cut by its box (%1)").arg(describe(box));
  }
  const QQuickWindow* window = control->window();
  if (window && !insideScroller(control) &&
      !QRectF(-1, -1, window->width() + 2, window->height() + 2).contains(rect)) {
    return QStringLiteral("runs past the window");
  }
  if (const QString hidden = unreachable(control); !hidden.isEmpty()) return hidden;
  if (const QQuickItem* box = boxItLeaves(control, rect)) {
    return QStringLiteral("runs out of its box (%1)").arg(describe(box));
  }
  return {};
}

bool insideToast(const QQuickItem* item) {
  for (const QQuickItem* up = item; up; up = up->parentItem()) {
    if (up->objectName() == QLatin1String("zm-notification-toast")) return true;
  }
  return false;
}

void collectToastCards(const QQuickItem* item, QList<const QQuickItem*>& out) {
  if (!item->isVisible() || qFuzzyIsNull(item->opacity())) return;
  if (item->objectName() == QLatin1String("zm-toast-card")) {
    out << item;
    return;
  }
  for (const QQuickItem* child : item->childItems()) collectToastCards(child, out);
}

}  // namespace

bool isControl(const QQuickItem* item) { return kit::isPressable(item) || hasControlRole(item); }

QStringList misplacedControls(QQuickItem* root) {
  QStringList found;
  if (!root || !root->window()) return found;
  settleLayout(*root->window());
  Shown shown;
  collectShown(root, shown);
  for (const QQuickItem* control : outermostItems(shown.controls) + shown.scrollBars) {
    if (const QString problem = placementProblem(control); !problem.isEmpty()) {
      found << QStringLiteral("%1 %2").arg(describe(control), problem);
    }
  }
  for (const QQuickItem* bar : shown.scrollBars) {
    const QRectF barRect = seenRect(bar, sceneRectOf(bar));
    for (const QQuickItem* text : shown.texts) {
      if (popupOf(text) != popupOf(bar)) continue;
      const QRectF both = seenRect(text, paintedRect(text)).intersected(barRect);
      if (both.width() > 0.5 && both.height() > 0.5) {
        found << QStringLiteral("%1 covers %2 at %3,%4")
                     .arg(describe(bar), describe(text))
                     .arg(both.x())
                     .arg(both.y());
      }
    }
  }
  QList<kit::PressableArea> reachable;
  for (const kit::PressableArea& area :
       outermost(kit::pressableAreas(root->window(), nullptr, isControl))) {
    if (root == area.item || root->isAncestorOf(area.item)) reachable << area;
  }
  for (qsizetype i = 0; i < reachable.size(); ++i) {
    for (qsizetype j = i + 1; j < reachable.size(); ++j) {
      const kit::PressableArea& a = reachable[i];
      const kit::PressableArea& b = reachable[j];
      const QRectF both = a.seen.intersected(b.seen);
      if (a.layer == b.layer && both.width() > 1 && both.height() > 1) {
        found << QStringLiteral("%1 overlaps %2").arg(describe(a.item), describe(b.item));
      }
    }
  }
  return found;
}

QStringList toastsOverControls(const QQuickWindow& window) {
  QStringList found;
  QList<const QQuickItem*> cards;
  collectToastCards(window.contentItem(), cards);
  if (cards.isEmpty()) return found;
  const auto pressable = [](const QQuickItem* item) {
    return isControl(item) && !insideToast(item);
  };
  const QList<kit::PressableArea> controls =
      outermost(kit::pressableAreas(&window, nullptr, pressable));
  for (const QQuickItem* card : cards) {
    const QRectF rect = sceneRectOf(card);
    for (const kit::PressableArea& control : controls) {
      const QRectF both = rect.intersected(control.seen);
      if (both.width() > 0.5 && both.height() > 0.5) {
        found << QStringLiteral("toast %1 covers %2")
                     .arg(describe(card->parentItem()), describe(control.item));
      }
    }
  }
  return found;
}

}  // namespace zt::test
