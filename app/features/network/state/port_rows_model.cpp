#include "features/network/state/port_rows_model.h"

#include <algorithm>

#include "l10n/app_localizations.h"
#include "shared/utils/shown_name.h"

namespace zt::app::network {
namespace {

constexpr quint8 kOpen = 0;
constexpr quint8 kClosed = 1;
constexpr quint8 kFiltered = 2;

bool keptBy(const QString& filter, quint8 state) {
  if (filter == QLatin1String("open")) return state == kOpen;
  if (filter == QLatin1String("closed")) return state == kClosed;
  if (filter == QLatin1String("filtered")) return state == kFiltered;
  return true;
}

QString addressesText(const PortResultData& result) {
  return result.addresses().join(QStringLiteral(", "));
}

int compareBy(int column, const PortResultData& a, const PortResultData& b) {
  switch (column) {
    case 0:
      return int(a.port()) - int(b.port());
    case 1:
      return int(a.state()) - int(b.state());
    case 2:
      return QString::compare(addressesText(a), addressesText(b));
    case 3:
      return QString::compare(a.service().value_or(QString()), b.service().value_or(QString()));
    case 4:
      return QString::compare(a.process().value_or(QString()), b.process().value_or(QString()));
    default:
      return 0;
  }
}

}  // namespace

PortTableOrder PortTableOrder::sortedBy(int clicked) const {
  PortTableOrder next = *this;
  if (clicked == column) {
    next.ascending = !ascending;
  } else {
    next.column = clicked;
    next.ascending = true;
  }
  return next;
}

QList<PortResultData> orderedPortResults(const QList<PortResultData>& results,
                                         const PortTableOrder& order) {
  QList<PortResultData> rows;
  for (const auto& result : results) {
    if (keptBy(order.filter, result.state())) rows.append(result);
  }
  std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
    const int c = compareBy(order.column, a, b);
    return order.ascending ? c < 0 : c > 0;
  });
  return rows;
}

PortRow portRow(const PortResultData& result, const AppLocalizations& l10n) {
  PortRow row;
  row.key = result.port();
  row.port = QString::number(result.port());
  switch (result.state()) {
    case kOpen:
      row.state = l10n.network_portOpen();
      row.stateTone = QStringLiteral("success");
      break;
    case kClosed:
      row.state = l10n.network_portClosed();
      break;
    default:
      row.state = l10n.network_portFiltered();
      break;
  }
  row.address = result.addresses().isEmpty() ? QStringLiteral("-") : addressesText(result);
  row.service = result.service().value_or(QStringLiteral("-"));
  row.process = result.process()
                    ? shownName(*result.process()) + QStringLiteral(" (PID: ") +
                          (result.pid() ? QString::number(*result.pid()) : QStringLiteral("-")) +
                          QLatin1Char(')')
                    : QStringLiteral("-");
  return row;
}

int PortRowsModel::rowCount(const QModelIndex& parent) const {
  return countOf(rows_.size(), parent);
}

QVariant PortRowsModel::data(const QModelIndex& index, int role) const {
  const PortRow* row = rowAt(rows_, index);
  if (!row) return {};
  switch (role) {
    case PortRole:
      return row->port;
    case StateRole:
      return row->state;
    case StateToneRole:
      return row->stateTone;
    case AddressRole:
      return row->address;
    case ServiceRole:
      return row->service;
    case ProcessRole:
      return row->process;
    default:
      return {};
  }
}

QHash<int, QByteArray> PortRowsModel::roleNames() const {
  return {{PortRole, "port"},       {StateRole, "state"},     {StateToneRole, "stateTone"},
          {AddressRole, "address"}, {ServiceRole, "service"}, {ProcessRole, "process"}};
}

void PortRowsModel::setRows(QList<PortRow> rows) {
  const bool countChanges = rows.size() != rows_.size();
  replaceRows(rows_, std::move(rows));
  if (countChanges) emit countChanged();
}

}  // namespace zt::app::network
