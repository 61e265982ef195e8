#pragma once

#include <QList>
#include <QString>

#include "features/network/presenters/network_rows.h"
#include "features/network/presenters/table_header.h"
#include "features/network/state/port_rows_model.h"
#include "features/network/state/port_scan_state.h"

namespace zt::app {
class AppLocalizations;
// Without its values: moc reads this header (see features/tools/models/platform_kind.h).
enum class TarvoPlatform;
}  // namespace zt::app

namespace zt::app::network {

// The Port Scanner tab: the controls, the error, the summary and the table's chips and
// headers (its rows are the scope's list model).
struct PortScanView {
  Q_GADGET
  QML_VALUE_TYPE(portScanView)
  Q_PROPERTY(QString target MEMBER target)
  Q_PROPERTY(QString customPorts MEMBER customPorts)
  Q_PROPERTY(QString scanType MEMBER scanType)
  Q_PROPERTY(QList<zt::app::network::NetworkChoice> scanTypes MEMBER scanTypes)
  Q_PROPERTY(QString timeout MEMBER timeout)
  Q_PROPERTY(QList<zt::app::network::NetworkChoice> timeouts MEMBER timeouts)
  Q_PROPERTY(QString timeoutLabel MEMBER timeoutLabel)
  Q_PROPERTY(bool customVisible MEMBER customVisible)
  Q_PROPERTY(bool scanning MEMBER scanning)
  Q_PROPERTY(QString scanLabel MEMBER scanLabel)
  Q_PROPERTY(QString error MEMBER error)
  Q_PROPERTY(QString ownerNote MEMBER ownerNote)
  Q_PROPERTY(bool hasResult MEMBER hasResult)
  Q_PROPERTY(QList<zt::app::network::NetworkValueRow> summary MEMBER summary)
  Q_PROPERTY(QList<zt::app::network::NetworkChoice> filters MEMBER filters)
  Q_PROPERTY(QList<zt::app::network::NetworkColumnHeader> headers MEMBER headers)
  Q_PROPERTY(bool noRows MEMBER noRows)

 public:
  // The fields show what a scan will use, also after the tab was left and shown again.
  QString target;
  QString customPorts;
  QString scanType;
  QList<NetworkChoice> scanTypes;
  QString timeout;
  QList<NetworkChoice> timeouts;
  QString timeoutLabel;
  bool customVisible = false;
  bool scanning = false;
  QString scanLabel;
  QString error;
  // Why open ports of this machine name no process (the missing tool), or empty.
  QString ownerNote;
  bool hasResult = false;
  QList<NetworkValueRow> summary;
  QList<NetworkChoice> filters;
  QList<NetworkColumnHeader> headers;
  bool noRows = false;
  bool operator==(const PortScanView&) const = default;
};

PortScanView portScanView(const PortScanState& state, const PortTableOrder& order,
                          const AppLocalizations& l10n, TarvoPlatform platform);

// A stored error in the user's language: the three target checks are worded, any other
// text shows as it is.
QString portScanErrorText(const AppLocalizations& l10n, const QString& error);

QString scanTypeValue(PortScanType type);
std::optional<PortScanType> scanTypeFromValue(const QString& value);

}  // namespace zt::app::network
