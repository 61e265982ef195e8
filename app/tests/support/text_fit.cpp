#include "support/text_fit.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QQuickWindow>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

#include "support/layout_settle.h"
#include "support/scene_geometry.h"

namespace zt::test {
namespace {

// An ellipsis is for a long text (a path, a long name): a shorter one shows whole, and a
// long one keeps enough of its start to be told from another.
constexpr int kShortText = 40;
constexpr int kLeastShown = 20;

bool scrollsSideways(const QQuickItem* item) {
  return item->inherits("QQuickFlickable") &&
         item->property("contentWidth").toReal() > item->width() + 1;
}

bool scrollsUpAndDown(const QQuickItem* item) {
  return item->inherits("QQuickFlickable") &&
         item->property("contentHeight").toReal() > item->height() + 1;
}

// An icon is a glyph of the icon font's private range, drawn in a square of its size.
bool isIcon(const QString& text) {
  return text.size() == 1 && text.at(0).unicode() >= 0xE000 && text.at(0).unicode() <= 0xF8FF;
}

bool isText(const QQuickItem* item) {
  return item->inherits("QQuickText") || item->inherits("QQuickTextEdit");
}

struct ShownText {
  const QQuickItem* item;
  QString text;
  QRectF rect;
  bool seen;  // some of it is on screen now
};

// Every text that is shown, on screen now or not: one out of sight must be reachable, and
// its words must fit wherever it is scrolled to.
void collect(const QQuickItem* item, QList<ShownText>& out) {
  if (!item->isVisible() || qFuzzyIsNull(item->opacity())) return;
  if (isText(item)) {
    const QString text = item->property("text").toString().simplified();
    if (!text.isEmpty() && !isIcon(text) && item->width() > 0) {
      out.append({item, text, sceneRectOf(item), !seenPartOf(item).isEmpty()});
    }
    return;
  }
  for (const QQuickItem* child : item->childItems()) collect(child, out);
}

bool isPlain(const QQuickItem* item, const QString& text) {
  const int format = item->property("textFormat").toInt();
  return format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text));
}

double innerWidth(const QQuickItem* item) {
  return item->width() - item->property("leftPadding").toReal() -
         item->property("rightPadding").toReal();
}

// A digest, a key or a list joined by commas: a long run with no place where a line should
// end (no space, slash or colon). Wider than its line, it can only break anywhere; a path,
// an address or an endpoint breaks at its separators.
constexpr int kLeastRun = 32;

bool unbreakableRun(const QString& text, qsizetype at, const QFont& font, double lineWidth) {
  const auto endsALine = [](QChar c) {
    return c.isSpace() || c == QLatin1Char('/') || c == QLatin1Char(':');
  };
  qsizetype start = at;
  while (start > 0 && !text.at(start - 1).isSpace()) --start;
  qsizetype stop = at;
  while (stop < text.size() && !text.at(stop).isSpace()) ++stop;
  const QString run = text.mid(start, stop - start);
  return run.size() >= kLeastRun && std::none_of(run.begin(), run.end(), endsALine) &&
         QFontMetricsF(font).horizontalAdvance(run) > lineWidth;
}

// Where a text that wraps breaks a line inside a word ("50" over "413" of a port), laid
// out as the item lays it out; empty when every line ends where a line may end.
QString brokenWord(const QQuickItem* item) {
  const int wrap = item->property("wrapMode").toInt();
  QString text = item->property("text").toString();
  if (wrap == QTextOption::NoWrap || wrap == QTextOption::ManualWrap || !isPlain(item, text)) {
    return {};
  }
  text.replace(QLatin1Char('\n'), QChar::LineSeparator);
  QTextLayout layout(text, item->property("font").value<QFont>());
  QTextOption option;
  option.setWrapMode(static_cast<QTextOption::WrapMode>(wrap));
  layout.setTextOption(option);
  QList<int> ends;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(innerWidth(item));
    ends << line.textStart() + line.textLength();
  }
  layout.endLayout();
  // Only the lines the item draws: one that stops at a line count ends in an ellipsis.
  const QVariant lineLimit = item->property("maximumLineCount");
  if (lineLimit.isValid() && lineLimit.toInt() > 0 && ends.size() > lineLimit.toInt()) {
    ends.resize(lineLimit.toInt());
  }
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
  for (qsizetype i = 0; i + 1 < ends.size(); ++i) {
    const int end = ends[i];
    if (end <= 0 || end >= text.size() || text.at(end - 1).isSpace()) continue;
    breaks.setPosition(end);
    if (!breaks.isAtBoundary() && !unbreakableRun(text, end, layout.font(), innerWidth(item))) {
      return QStringLiteral("breaks inside a word (\"%1\" / \"%2\")")
          .arg(text.mid(ends.value(i - 1, 0), end - ends.value(i - 1, 0)).simplified(),
               text.mid(end, ends.value(i + 1) - end).simplified());
    }
  }
  return {};
}

// What an elided one-line text shows before its ellipsis, as the item draws it.
QString shownStart(const QQuickItem* item, const QString& text) {
  const auto mode = static_cast<Qt::TextElideMode>(item->property("elide").toInt());
  const QString shown =
      QFontMetricsF(item->property("font").value<QFont>()).elidedText(text, mode, innerWidth(item));
  return shown.endsWith(QChar(0x2026)) ? shown.chopped(1).trimmed() : shown;
}

// How far above a text its tooltip or its accessible name may sit: on the text itself, or
// on the row or cell that holds it.
constexpr int kTellingSteps = 3;

bool holdsWhole(const QString& told, const QString& text) {
  return told.simplified().contains(text);
}

bool hasToolTipWith(const QQuickItem* item, const QString& text) {
  const QQuickItem* up = item;
  for (int i = 0; i <= kTellingSteps && up; ++i, up = up->parentItem()) {
    for (const QObject* child : up->children()) {
      if (child->inherits("QQuickToolTip") &&
          holdsWhole(child->property("text").toString(), text)) {
        return true;
      }
    }
  }
  return false;
}

// Whether assistive technology skips the item (`Accessible.ignored`).
bool ignoredByScreenReaders(const QQuickItem* item) {
  for (const QObject* child : item->children()) {
    if (child->inherits("QQuickAccessibleAttached") && child->property("ignored").toBool()) {
      return true;
    }
  }
  return false;
}

bool hasAccessibleNameWith(const QQuickItem* item, const QString& text) {
  const QQuickItem* up = item;
  for (int i = 0; i <= kTellingSteps && up; ++i, up = up->parentItem()) {
    if (ignoredByScreenReaders(up)) continue;
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(const_cast<QQuickItem*>(up));
    if (accessible && holdsWhole(accessible->text(QAccessible::Name), text)) {
      return true;
    }
  }
  return false;
}

// A value that can be any length (a UUID, a path, a package's name) may end in an ellipsis
// when it tells its whole text another way: in a tooltip and to a screen reader.
bool tellsWholeText(const QQuickItem* item, const QString& text) {
  return hasToolTipWith(item, text) && hasAccessibleNameWith(item, text);
}

// An ellipsis that cuts a text nothing else tells whole; a short text or a stub of a long one
// is named as such.
QString elisionProblem(const QQuickItem* item, const QString& text) {
  const QVariant elide = item->property("elide");
  if (!elide.isValid() || elide.toInt() == Qt::ElideNone || !item->property("truncated").toBool() ||
      tellsWholeText(item, text)) {
    return {};
  }
  const bool oneLine = item->property("wrapMode").toInt() == QTextOption::NoWrap;
  const QString shown = oneLine ? shownStart(item, text) : QString();
  if (text.size() < kShortText) {
    return QStringLiteral("is a short text cut with an ellipsis%1")
        .arg(oneLine ? QStringLiteral(" (\"%1…\")").arg(shown) : QString());
  }
  if (oneLine && item->property("elide").toInt() == Qt::ElideRight && shown.size() < kLeastShown) {
    return QStringLiteral("keeps only \"%1…\"").arg(shown);
  }
  // A longer one is cut as well when nothing else tells the rest.
  return QStringLiteral("is cut with an ellipsis%1 and no tooltip tells the rest")
      .arg(oneLine ? QStringLiteral(" (\"%1…\")").arg(shown) : QString());
}

// Whether the text names a tab: a tab strip that scrolls must not show a tab's label in part,
// where it reads as another word.
bool namesATab(const QQuickItem* item) {
  const QQuickItem* up = item;
  for (int i = 0; i <= kTellingSteps && up; ++i, up = up->parentItem()) {
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(const_cast<QQuickItem*>(up));
    if (accessible && accessible->role() == QAccessible::PageTab) return true;
  }
  return false;
}

QString problemOf(const ShownText& shown, double windowWidth) {
  const QQuickItem* item = shown.item;
  if (const QString hidden = unreachable(item); !hidden.isEmpty()) return hidden;
  const bool oneLine = item->property("wrapMode").toInt() == 0;
  const QVariant elide = item->property("elide");
  const bool elides = elide.isValid() && elide.toInt() != Qt::ElideNone;
  if (oneLine && !elides && item->implicitWidth() > item->width() + 0.5) {
    return QStringLiteral("needs %1 px, has %2").arg(item->implicitWidth()).arg(item->width());
  }
  if (const QString elision = elisionProblem(item, shown.text); !elision.isEmpty()) {
    return elision;
  }
  if (const QString broken = brokenWord(item); !broken.isEmpty()) return broken;
  // Out of sight now but a scroll away: its box is looked at when it is shown.
  if (!shown.seen) return {};
  if (const QQuickItem* clipper = clipperOf(item)) {
    const QRectF box = sceneRectOf(clipper);
    const bool sideways = !scrollsSideways(clipper) && (shown.rect.right() > box.right() + 1 ||
                                                        shown.rect.left() < box.left() - 1);
    const bool upDown = !scrollsUpAndDown(clipper) && (shown.rect.bottom() > box.bottom() + 1 ||
                                                       shown.rect.top() < box.top() - 1);
    if (sideways || upDown) return QStringLiteral("cut by its box (%1)").arg(clipper->objectName());
    const QRectF seen = seenPartOf(item);
    if (scrollsSideways(clipper) && seen.width() < shown.rect.width() - 1 && namesATab(item)) {
      return QStringLiteral("is a tab shown in part at the edge of its strip");
    }
  }
  const QQuickWindow* window = item->window();
  const double windowHeight = window ? window->height() : shown.rect.bottom();
  if (!insideScroller(item) &&
      !QRectF(-1, -1, windowWidth + 2, windowHeight + 2).contains(shown.rect)) {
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
  // Measures the scene as it is shown, never a change that arrived half laid out.
  if (root && root->window()) settleLayout(*root->window());
  QList<ShownText> texts;
  if (root) collect(root, texts);
  QStringList found;
  for (const ShownText& shown : texts) {
    if (const QString problem = problemOf(shown, windowWidth); !problem.isEmpty()) {
      found << QStringLiteral("\"%1\" %2").arg(shown.text, problem);
    }
  }
  for (int i = 0; i < texts.size(); ++i) {
    if (!texts[i].seen) continue;
    for (int j = i + 1; j < texts.size(); ++j) {
      if (!texts[j].seen) continue;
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
