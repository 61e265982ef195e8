#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

namespace zt::app::monitor {

// One stored charge level and when it was taken.
struct ChargeSample {
  QDateTime at;
  double percent = 0;
  bool operator==(const ChargeSample&) const = default;
};

// The stored form: a JSON array, oldest first, of [milliseconds since the epoch, percent]
// pairs, the percent always written as a real ("87.0"), with no spaces.
QString encodeChargeSamples(const QList<ChargeSample>& samples);

// The samples of a stored text taken strictly after `now` minus 24 hours, in stored order.
// Anything that is not an array of [integer milliseconds, number] pairs reads as none.
QList<ChargeSample> decodeChargeSamples(const QString& text, const QDateTime& now);

}  // namespace zt::app::monitor
