#include "notifications/toast_placement.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "notifications/notification_hub.h"
#include "notifications/pressable_areas.h"

namespace zt::kit {
namespace {

constexpr double kMargin = 16;
// The least room between a toast and a control.
constexpr double kGap = 8;
constexpr double kMaxWidth = 400;
constexpr double kNarrowerWidths[] = {320, 260};
// How narrow the stack may grow to keep its own place beside a control, and by how much at a
// time.
constexpr double kNarrowestInPlace = 240;
constexpr double kNarrowingStep = 10;

double coveredArea(const QRectF& place, const QList<QRectF>& controls) {
  double area = 0;
  for (const QRectF& control : controls) {
    const QRectF both = place.intersected(control);
    area += both.width() * both.height();
  }
  return area;
}

bool isClear(const QRectF& place, const QList<QRectF>& grownControls) {
  return std::none_of(grownControls.begin(), grownControls.end(),
                      [&](const QRectF& control) { return control.intersects(place); });
}

// Keeps `value` once, in the order given.
void addOnce(QList<double>& values, double value) {
  if (!values.contains(value)) values << value;
}

class Search {
 public:
  Search(const ToastStackRequest& request, const QList<QRectF>& controls)
      : m_request(request), m_controls(controls) {
    for (const QRectF& control : controls) m_grown << control.adjusted(-kGap, -kGap, kGap, kGap);
  }

  // The stack's own place, at the right edge and `bottomOffset` above the bottom, when it is
  // clear for a stack of `size`.
  std::optional<QRectF> ownPlace(QSizeF size) const {
    const QRectF place(
        QPointF(m_request.window.width() - kMargin - size.width(), preferredRow(size)), size);
    if (isClear(place, m_grown)) return place;
    return std::nullopt;
  }

  // The first clear place for a stack of `size`, column by column from the right edge.
  std::optional<QRectF> clearPlace(QSizeF size) {
    const double right = m_request.window.width() - kMargin - size.width();
    QList<double> columns{right};
    for (const QRectF& control : m_grown) {
      for (double x : {control.left() - size.width(), control.right()}) {
        if (x >= kMargin && x < right) addOnce(columns, x);
      }
    }
    std::sort(columns.begin() + 1, columns.end(), std::greater<>());
    for (double x : columns) {
      if (auto place = clearPlaceInColumn(x, size)) return place;
    }
    return std::nullopt;
  }

  QRectF leastCovering() const { return m_least; }

 private:
  // Rows in the column at `x`: the preferred one, then upwards, then downwards.
  std::optional<QRectF> clearPlaceInColumn(double x, QSizeF size) {
    QList<QRectF> inColumn;
    for (const QRectF& control : m_grown) {
      if (control.left() < x + size.width() && control.right() > x) inColumn << control;
    }
    const double highest = kMargin;
    const double lowest = lowestRow(size);
    const double preferred = preferredRow(size);
    QList<double> rows{preferred, highest, lowest};
    for (const QRectF& control : inColumn) {
      for (double y : {control.top() - size.height(), control.bottom()}) {
        if (y >= highest && y <= lowest) addOnce(rows, y);
      }
    }
    std::sort(rows.begin(), rows.end(), [preferred](double a, double b) {
      const bool aUp = a <= preferred;
      const bool bUp = b <= preferred;
      if (aUp != bUp) return aUp;
      return aUp ? a > b : a < b;
    });
    for (double y : rows) {
      const QRectF place(QPointF(x, y), size);
      if (isClear(place, inColumn)) return place;
      const double covered = coveredArea(place, m_controls);
      if (covered < m_leastCovered) {
        m_leastCovered = covered;
        m_least = place;
      }
    }
    return std::nullopt;
  }

  double lowestRow(QSizeF size) const {
    return std::max(kMargin, m_request.window.height() - std::min(m_request.bottomOffset, kMargin) -
                                 size.height());
  }
  double preferredRow(QSizeF size) const {
    return std::clamp(m_request.window.height() - m_request.bottomOffset - size.height(), kMargin,
                      lowestRow(size));
  }

  const ToastStackRequest& m_request;
  const QList<QRectF>& m_controls;
  QList<QRectF> m_grown;
  QRectF m_least;
  double m_leastCovered = std::numeric_limits<double>::infinity();
};

}  // namespace

namespace {

// The first place clear of every obstacle, as placeToastStack looks for it; `search` keeps
// the place that covers the least of them.
std::optional<QRectF> firstClearPlace(const ToastStackRequest& request, Search& search) {
  // A wider stack is never taller; a narrower one wraps its lines, at worst in proportion.
  const auto sizeAt = [&](double width) {
    const double shownWidth = request.stack.width();
    const double height = width >= shownWidth || shownWidth <= 0
                              ? request.stack.height()
                              : std::ceil(request.stack.height() * shownWidth / width);
    return QSizeF(width, height);
  };
  const double natural = std::min(request.window.width() - 2 * kMargin, kMaxWidth);
  for (double width = natural; width >= std::min(natural, kNarrowestInPlace);
       width -= kNarrowingStep) {
    if (auto place = search.ownPlace(sizeAt(width))) return place;
  }
  QList<double> widths{natural};
  for (double narrower : kNarrowerWidths) {
    if (narrower < natural) widths << narrower;
  }
  for (double width : widths) {
    if (auto place = search.clearPlace(sizeAt(width))) return place;
  }
  return std::nullopt;
}

}  // namespace

std::optional<QRectF> placeClearOfTexts(const ToastStackRequest& request,
                                        const QList<QRectF>& controls, const QList<QRectF>& texts) {
  if (texts.isEmpty()) return std::nullopt;
  const QList<QRectF> obstacles = controls + texts;
  Search search(request, obstacles);
  return firstClearPlace(request, search);
}

QRectF placeToastStack(const ToastStackRequest& request, const QList<QRectF>& controls,
                       const QList<QRectF>& texts) {
  if (auto place = placeClearOfTexts(request, controls, texts)) return *place;
  Search search(request, controls);
  if (auto place = firstClearPlace(request, search)) return *place;
  return search.leastCovering();
}

QRectF shownTextArea(const QQuickItem* text) {
  const double width = text->width();
  const double height = text->height();
  const double contentWidth = std::min(width, text->property("contentWidth").toReal());
  const double contentHeight = std::min(height, text->property("contentHeight").toReal());
  const int horizontal = text->property("effectiveHorizontalAlignment").isValid()
                             ? text->property("effectiveHorizontalAlignment").toInt()
                             : text->property("horizontalAlignment").toInt();
  const int vertical = text->property("verticalAlignment").toInt();
  const double x = horizontal & Qt::AlignRight     ? width - contentWidth
                   : horizontal & Qt::AlignHCenter ? (width - contentWidth) / 2
                                                   : 0;
  const double y = vertical & Qt::AlignBottom    ? height - contentHeight
                   : vertical & Qt::AlignVCenter ? (height - contentHeight) / 2
                                                 : 0;
  return text->mapRectToScene(QRectF(x, y, contentWidth, contentHeight));
}

bool isShownText(const QQuickItem* item) {
  if (!item->inherits("QQuickText") && !item->inherits("QQuickTextEdit") &&
      !item->inherits("QQuickTextInput")) {
    return false;
  }
  return !item->property("text").toString().trimmed().isEmpty();
}

QList<QRectF> shownTextAreas(const QQuickWindow* window, const QQuickItem* except) {
  QList<QRectF> texts;
  for (const PressableArea& area : pressableAreas(window, except, isShownText)) {
    const QRectF seen = area.seen.intersected(shownTextArea(area.item));
    if (!seen.isEmpty()) texts << seen;
  }
  return texts;
}

QRectF ToastPlacement::place(QQuickItem* stack, double width, double height) const {
  if (!stack || !stack->window()) return {};
  const QQuickWindow* window = stack->window();
  const ToastStackRequest request{QSizeF(window->width(), window->height()), QSizeF(width, height),
                                  NotificationHub::instance()->bottomOffset()};
  QList<QRectF> controls;
  for (const PressableArea& area : pressableAreas(window, stack)) controls << area.seen;
  return placeToastStack(request, controls, shownTextAreas(window, stack));
}

}  // namespace zt::kit
