#pragma once

#include <QtQml/qqmlregistration.h>

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "bridge/records.h"
#include "features/network/models/geoip_info.h"
#include "shared/utils/keyed_list_model.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::network {

// One row of the connections table, worded.
struct ConnectionRow {
  QString key;
  QString process;
  bool owned = true;  // false: the process is not visible to the user
  QString pid;
  QString protocol;
  QString local;
  QString remote;
  // The endpoints in the pieces a narrow column may break them into: the address (an IPv6
  // one after its colons) and the port.
  QStringList localPieces;
  QStringList remotePieces;
  QString location;
  // 0 a place, 1 local (italic, muted), 2 not known yet ("..."), 3 unknown or the lookup
  // failed (muted)
  int locationKind = 0;
  QString locationTooltip;
  QString state;
  bool established = false;
};

ConnectionRow connectionRow(const ActiveConnectionData& connection, const GeoIpState& locations,
                            const AppLocalizations& l10n);

// The rows of the connections table in display order, replaced on every refresh.
class ConnectionRowsModel : public KeyedListModel {
  Q_OBJECT
  QML_NAMED_ELEMENT(NetworkConnectionRows)
  QML_UNCREATABLE("Made by the network scope")
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  enum Role {
    ProcessRole = Qt::UserRole + 1,
    OwnedRole,
    PidRole,
    ProtocolRole,
    LocalRole,
    RemoteRole,
    LocalPiecesRole,
    RemotePiecesRole,
    LocationRole,
    LocationKindRole,
    LocationTooltipRole,
    StateRole,
    EstablishedRole,
  };

  using KeyedListModel::KeyedListModel;
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  int count() const { return static_cast<int>(rows_.size()); }

  void setRows(QList<ConnectionRow> rows);
  const QList<ConnectionRow>& rows() const { return rows_; }

 signals:
  void countChanged();

 private:
  QList<ConnectionRow> rows_;
};

}  // namespace zt::app::network
