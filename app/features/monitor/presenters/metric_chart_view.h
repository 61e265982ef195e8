#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::monitor {

// A history chart: the newest values of its window at positions 0 and on, the top of its
// range, and each point's tooltip. Without values it shows the waiting text.
struct MetricChartView {
  Q_GADGET
  QML_VALUE_TYPE(metricChartView)
  Q_PROPERTY(QList<double> values MEMBER values)
  // Points across: the window's width (60), or the values' count for an open window.
  Q_PROPERTY(int span MEMBER span)
  Q_PROPERTY(double top MEMBER top)
  Q_PROPERTY(QStringList tooltips MEMBER tooltips)
  Q_PROPERTY(bool waiting MEMBER waiting)
  Q_PROPERTY(QString waitingText MEMBER waitingText)
  // The accessible name of the waiting box.
  Q_PROPERTY(QString waitingLabel MEMBER waitingLabel)

 public:
  QList<double> values;
  int span = 60;
  double top = 1;
  QStringList tooltips;
  bool waiting = true;
  QString waitingText;
  QString waitingLabel;
  bool operator==(const MetricChartView&) const = default;
};

inline constexpr int kChartWindow = 60;

// The chart of a history: its newest 60 values; the top fixed when given, else 1.1 times
// the largest shown value and at least 1; tooltips with one decimal and the unit.
MetricChartView metricChartView(const QList<double>& history, std::optional<double> fixedTop,
                                const QString& unit, const AppLocalizations& l10n);

// The small chart of the extra readings: every value, range 0 to 100.
MetricChartView percentLineView(const QList<double>& values);

}  // namespace zt::app::monitor
