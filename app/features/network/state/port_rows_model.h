#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QString>

#include "bridge/records.h"
#include "shared/utils/keyed_list_model.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::network {

// The results table's filter ("all", "open", "closed", "filtered") and sort (0 port,
// 1 state, 2 the addresses that answered, 3 service, 4 process).
struct PortTableOrder {
  QString filter = QStringLiteral("all");
  int column = 0;
  bool ascending = true;
  // A click on a header: the same column flips the direction, another sorts ascending.
  PortTableOrder sortedBy(int clicked) const;
};

// The rows the table shows, filtered and sorted.
QList<PortResultData> orderedPortResults(const QList<PortResultData>& results,
                                         const PortTableOrder& order);

// One row of the port table, worded.
struct PortRow {
  int key = 0;  // the port
  QString port;
  QString state;
  QString stateTone = QStringLiteral("neutral");  // the badge tone
  QString address;  // the target's addresses that accepted, "-" for none
  QString service;
  QString process;
};

PortRow portRow(const PortResultData& result, const AppLocalizations& l10n);

// The rows of the port results table in display order.
class PortRowsModel : public KeyedListModel {
  Q_OBJECT
  QML_NAMED_ELEMENT(NetworkPortRows)
  QML_UNCREATABLE("Made by the network scope")
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  enum Role {
    PortRole = Qt::UserRole + 1,
    StateRole,
    StateToneRole,
    AddressRole,
    ServiceRole,
    ProcessRole
  };

  using KeyedListModel::KeyedListModel;
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  int count() const { return static_cast<int>(rows_.size()); }

  void setRows(QList<PortRow> rows);
  const QList<PortRow>& rows() const { return rows_; }

 signals:
  void countChanged();

 private:
  QList<PortRow> rows_;
};

}  // namespace zt::app::network
