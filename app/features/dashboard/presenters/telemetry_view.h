#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <optional>

#include "features/dashboard/models/system_metrics.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::dashboard {

struct TelemetryRing {
  Q_GADGET
  QML_VALUE_TYPE(telemetryRing)
  Q_PROPERTY(double fraction MEMBER fraction)
  Q_PROPERTY(QString centre MEMBER centre)
  Q_PROPERTY(QString caption MEMBER caption)

 public:
  double fraction = 0;
  QString centre;
  QString caption;
  bool operator==(const TelemetryRing&) const = default;
};

struct TelemetryRow {
  Q_GADGET
  QML_VALUE_TYPE(telemetryRow)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(QString value MEMBER value)

 public:
  QString label;
  QString value;
  bool operator==(const TelemetryRow&) const = default;
};

// The live load: three rings while a sample exists, then the network, GPU and battery rows.
struct TelemetryView {
  Q_GADGET
  QML_VALUE_TYPE(telemetryView)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString trailer MEMBER trailer)
  Q_PROPERTY(QList<zt::app::dashboard::TelemetryRing> rings MEMBER rings)
  Q_PROPERTY(QList<zt::app::dashboard::TelemetryRow> rows MEMBER rows)

 public:
  QString title;
  QString trailer;
  QList<TelemetryRing> rings;
  QList<TelemetryRow> rows;
};

// The live network rates of the system monitor's stream, bytes per second.
struct NetworkRates {
  qint64 download = 0;
  qint64 upload = 0;
};

TelemetryView telemetryView(const std::optional<SystemMetrics>& metrics,
                            const std::optional<NetworkRates>& network,
                            const SystemInfoDisplay& info, const AppLocalizations& l10n);

// "host · system · chip, 8 cores · memory · disk" with the empty parts dropped.
QString hostLine(const SystemInfoDisplay& info, const AppLocalizations& l10n);

}  // namespace zt::app::dashboard
