#include "shared/widgets/control_logic.h"

#include <QMetaProperty>
#include <algorithm>
#include <cmath>
#include <optional>

namespace zt::app {

namespace {

double clampTo(double value, double from, double to) {
  return std::clamp(value, std::min(from, to), std::max(from, to));
}

double stepOf(double from, double to, double step) {
  return step > 0 ? step : std::abs(to - from) / 100.0;
}

// The `value` of a segment: a record's property, or the entry of a map (views written in
// QML hand in plain objects).
QVariant valueOf(const QVariant& segment) {
  const QMetaType type = segment.metaType();
  if (type.flags().testFlag(QMetaType::IsGadget)) {
    const QMetaObject* meta = type.metaObject();
    const int index = meta->indexOfProperty("value");
    return index < 0 ? QVariant() : meta->property(index).readOnGadget(segment.constData());
  }
  return segment.toMap().value(QStringLiteral("value"));
}

bool isEnabled(const QVariantList& enabled, int index) {
  return index >= 0 && index < enabled.size() && enabled.at(index).toBool();
}

}  // namespace

bool TarvoControls::activates(int key, bool autoRepeat) {
  if (autoRepeat) return false;
  return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool TarvoControls::checkboxNext(bool checked, bool partial) { return partial || !checked; }

double TarvoControls::sliderFraction(double value, double from, double to) {
  if (!(to > from)) return 0;
  return std::clamp((value - from) / (to - from), 0.0, 1.0);
}

double TarvoControls::sliderSnap(double value, double from, double to, double step) {
  if (step > 0) value = from + std::round((value - from) / step) * step;
  return clampTo(value, from, to);
}

double TarvoControls::sliderValueAt(double x, double width, double inset, double from, double to,
                                    double step) {
  const double span = width - 2 * inset;
  const double fraction = span > 0 ? std::clamp((x - inset) / span, 0.0, 1.0) : 0.0;
  return sliderSnap(from + fraction * (to - from), from, to, step);
}

QVariant TarvoControls::sliderValueAfterKey(double value, double from, double to, double step,
                                            int key) {
  const double unit = stepOf(from, to, step);
  double next = 0;
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Down:
      next = value - unit;
      break;
    case Qt::Key_Right:
    case Qt::Key_Up:
      next = value + unit;
      break;
    case Qt::Key_PageDown:
      next = value - 10 * unit;
      break;
    case Qt::Key_PageUp:
      next = value + 10 * unit;
      break;
    case Qt::Key_Home:
      next = from;
      break;
    case Qt::Key_End:
      next = to;
      break;
    default:
      return {};
  }
  return sliderSnap(next, from, to, step);
}

int TarvoControls::segmentAfterKey(const QVariantList& enabled, int current, int key) {
  const int count = static_cast<int>(enabled.size());
  auto search = [&](int start, int direction) {
    for (int i = start; i >= 0 && i < count; i += direction) {
      if (isEnabled(enabled, i)) return i;
    }
    return -1;
  };
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      return search(current - 1, -1);
    case Qt::Key_Right:
    case Qt::Key_Down:
      return search(current + 1, 1);
    case Qt::Key_Home:
      return search(0, 1);
    case Qt::Key_End:
      return search(count - 1, -1);
    default:
      return -1;
  }
}

int TarvoControls::segmentIndexOf(const QVariantList& segments, const QVariant& value) {
  for (int i = 0; i < segments.size(); ++i) {
    if (valueOf(segments.at(i)) == value) return i;
  }
  return -1;
}

double TarvoControls::scrollToShow(double contentX, double viewWidth, double contentWidth,
                                   double itemX, double itemWidth) {
  double x = contentX;
  if (itemX + itemWidth > x + viewWidth) x = itemX + itemWidth - viewWidth;
  if (itemX < x) x = itemX;
  const double furthest = std::max(0.0, contentWidth - viewWidth);
  return std::clamp(x, 0.0, furthest);
}

namespace {

QVariantMap tabLayout(bool compact, bool scrolls, const QList<double>& widths) {
  QVariantList list;
  for (double width : widths) list << width;
  return {{QStringLiteral("compact"), compact},
          {QStringLiteral("scrolls"), scrolls},
          {QStringLiteral("widths"), list}};
}

QList<double> widthsOf(const QVariantList& values) {
  QList<double> widths;
  for (const QVariant& value : values) widths << std::max(0.0, value.toDouble());
  return widths;
}

// Each tab its own width and what is left shared out equally, or nothing when they do not fit.
std::optional<QList<double>> packed(QList<double> widths, double width) {
  double total = 0;
  for (double each : widths) total += each;
  if (widths.isEmpty() || total > width) return std::nullopt;
  const double extra = (width - total) / widths.size();
  for (double& each : widths) each += extra;
  return widths;
}

}  // namespace

QVariantMap TarvoControls::tabBarLayout(const QVariantList& full, const QVariantList& compact,
                                        double width) {
  const QList<double> fullWidths = widthsOf(full);
  const QList<double> compactWidths = widthsOf(compact);
  if (fullWidths.isEmpty()) return tabLayout(false, false, {});
  const double share = width / fullWidths.size();
  if (std::all_of(fullWidths.begin(), fullWidths.end(), [&](double w) { return w <= share; })) {
    return tabLayout(false, false, QList<double>(fullWidths.size(), share));
  }
  if (const auto widths = packed(fullWidths, width)) return tabLayout(false, false, *widths);
  if (const auto widths = packed(compactWidths, width)) return tabLayout(true, false, *widths);
  return tabLayout(true, true, compactWidths);
}

}  // namespace zt::app
