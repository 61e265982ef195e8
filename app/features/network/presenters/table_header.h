#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>

namespace zt::app::network {

// One sortable column header: its label and, on the sorted column, the direction glyph.
struct NetworkColumnHeader {
  Q_GADGET
  QML_VALUE_TYPE(networkColumnHeader)
  Q_PROPERTY(int column MEMBER column)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(int arrow MEMBER arrow)
  Q_PROPERTY(QString spoken MEMBER spoken)

 public:
  int column = 0;
  QString label;
  int arrow = 0;  // 0 when the table is not sorted by this column
  QString spoken;
  bool operator==(const NetworkColumnHeader&) const = default;
};

QList<NetworkColumnHeader> columnHeaders(const QStringList& labels, int sortColumn, bool ascending);

}  // namespace zt::app::network
