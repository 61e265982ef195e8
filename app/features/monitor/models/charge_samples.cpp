#include "features/monitor/models/charge_samples.h"

#include <QCborArray>
#include <QCborValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

namespace zt::app::monitor {
namespace {

// The widest span of milliseconds around the epoch that a date may take.
constexpr qint64 kMaxEpochMilliseconds = 8640000000000000LL;
constexpr qint64 kDayMilliseconds = 86400LL * 1000;

QString realText(double value) {
  QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
  if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'))) {
    text += QStringLiteral(".0");
  }
  return text;
}

}  // namespace

QString encodeChargeSamples(const QList<ChargeSample>& samples) {
  QStringList items;
  for (const ChargeSample& sample : samples) {
    if (!std::isfinite(sample.percent)) continue;
    items << QStringLiteral("[%1,%2]")
                 .arg(sample.at.toMSecsSinceEpoch())
                 .arg(realText(sample.percent));
  }
  return QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
}

QList<ChargeSample> decodeChargeSamples(const QString& text, const QDateTime& now) {
  if (text.isEmpty()) return {};
  // CBOR keeps apart the integers and the reals that JSON's text told apart.
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
  if (error.error != QJsonParseError::NoError || !document.isArray()) return {};
  const QCborArray items = QCborArray::fromJsonArray(document.array());
  const qint64 cutoff = now.toMSecsSinceEpoch() - kDayMilliseconds;
  QList<ChargeSample> samples;
  for (const QCborValue& item : items) {
    if (!item.isArray()) return {};
    const QCborArray pair = item.toArray();
    if (pair.size() < 2 || !pair.at(0).isInteger() ||
        !(pair.at(1).isInteger() || pair.at(1).isDouble()))
      return {};
    const qint64 milliseconds = pair.at(0).toInteger();
    if (milliseconds > kMaxEpochMilliseconds || milliseconds < -kMaxEpochMilliseconds) return {};
    if (milliseconds <= cutoff) continue;
    samples.append({QDateTime::fromMSecsSinceEpoch(milliseconds), pair.at(1).toDouble()});
  }
  return samples;
}

}  // namespace zt::app::monitor
