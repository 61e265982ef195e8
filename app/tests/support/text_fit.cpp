#include "support/text_fit.h"

#include <QQuickWindow>

#include "support/scene_geometry.h"

namespace zt::test {
namespace {

bool scrollsSideways(const QQuickItem* item) {
  return item->inherits("QQuickFlickable") &&
         item->property("contentWidth").toReal() > item->width() + 1;
}

// An icon is a glyph of the icon font's private range, drawn in a square of its size.
bool isIcon(const QString& text) {
  return text.size() == 1 && text.at(0).unicode() >= 0xE000 && text.at(0).unicode() <= 0xF8FF;
}

struct ShownText {
  const QQuickItem* item;
  QString text;
  QRectF rect;
};

// The part of `item` that can be seen: inside the window and every box that clips it.
QRectF seenPart(const QQuickItem* item) {
  QRectF seen = sceneRectOf(item);
  if (const QQuickWindow* window = item->window()) {
    seen = seen.intersected(QRectF(0, 0, window->width(), window->height()));
  }
  for (const QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
    if (up->clip()) seen = seen.intersected(sceneRectOf(up));
  }
  return seen;
}

// Only what is on screen now: a text scrolled out of sight is looked at when it is shown.
void collect(const QQuickItem* item, QList<ShownText>& out) {
  if (!item->isVisible() || qFuzzyIsNull(item->opacity())) return;
  if (item->inherits("QQuickText")) {
    const QString text = item->property("text").toString().simplified();
    if (!text.isEmpty() && !isIcon(text) && item->width() > 0 && !seenPart(item).isEmpty()) {
      out.append({item, text, sceneRectOf(item)});
    }
    return;
  }
  for (const QQuickItem* child : item->childItems()) collect(child, out);
}

QString problemOf(const ShownText& shown, double windowWidth) {
  const QQuickItem* item = shown.item;
  const bool oneLine = item->property("wrapMode").toInt() == 0;
  const bool elides = item->property("elide").toInt() != Qt::ElideNone;
  if (oneLine && !elides && item->implicitWidth() > item->width() + 0.5) {
    return QStringLiteral("needs %1 px, has %2").arg(item->implicitWidth()).arg(item->width());
  }
  if (const QQuickItem* clipper = clipperOf(item); clipper && !scrollsSideways(clipper)) {
    const QRectF box = sceneRectOf(clipper);
    if (shown.rect.right() > box.right() + 1 || shown.rect.left() < box.left() - 1) {
      return QStringLiteral("cut by its box (%1)").arg(clipper->objectName());
    }
  }
  if (!insideScroller(item) && shown.rect.right() > windowWidth + 1) {
    return QStringLiteral("runs past the window");
  }
  return {};
}

// Whether the two are laid out together: their nearest common ancestor is a few steps above
// both. Texts of a dialog and of the page under it share only the window's root.
bool laidOutTogether(const QQuickItem* a, const QQuickItem* b) {
  constexpr int kSteps = 4;
  const QQuickItem* up = a;
  for (int i = 0; i <= kSteps && up; ++i, up = up->parentItem()) {
    const QQuickItem* other = b;
    for (int j = 0; j <= kSteps && other; ++j, other = other->parentItem()) {
      if (other == up) return true;
    }
  }
  return false;
}

}  // namespace

QStringList cutTexts(QQuickItem* root, double windowWidth) {
  // Positioners place what they hold when the window polishes before a frame; drawing one
  // first measures the scene as it is shown, never a model change that arrived half laid out.
  if (root && root->window()) root->window()->grabWindow();
  QList<ShownText> texts;
  if (root) collect(root, texts);
  QStringList found;
  for (const ShownText& shown : texts) {
    if (const QString problem = problemOf(shown, windowWidth); !problem.isEmpty()) {
      found << QStringLiteral("\"%1\" %2").arg(shown.text, problem);
    }
  }
  for (int i = 0; i < texts.size(); ++i) {
    for (int j = i + 1; j < texts.size(); ++j) {
      const QRectF both = texts[i].rect.intersected(texts[j].rect);
      if (both.width() > 0.5 && both.height() > 2 &&
          laidOutTogether(texts[i].item, texts[j].item)) {
        found << QStringLiteral("\"%1\" runs into \"%2\"").arg(texts[i].text, texts[j].text);
      }
    }
  }
  return found;
}

}  // namespace zt::test
