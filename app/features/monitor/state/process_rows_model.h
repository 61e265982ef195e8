#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QString>
#include <optional>

#include "features/monitor/models/process_entry.h"
#include "shared/utils/keyed_list_model.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::monitor {

// One row of the process table, worded.
struct ProcessRow {
  qint64 key = 0;  // the process identifier
  QString name;
  QString pid;
  double cpuFraction = 0;
  QString cpu;
  QString memory;
  QString threads;
  QString status;
  bool strong = false;  // above 10 % CPU
  QString spoken;       // the row read out: its cells joined
  bool selected = false;
};

ProcessRow processRow(const ProcessEntry& entry, std::optional<qint64> selectedPid,
                      const AppLocalizations& l10n);

// The rows of the process table in display order. Rows are replaced every 5 seconds; the
// same processes in the same order keep the view's scroll position.
class ProcessRowsModel : public KeyedListModel {
  Q_OBJECT
  QML_NAMED_ELEMENT(MonitorProcessRows)
  QML_UNCREATABLE("Made by the monitor scope")
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  enum Role {
    PidRole = Qt::UserRole + 1,
    NameRole,
    PidTextRole,
    CpuFractionRole,
    CpuRole,
    MemoryRole,
    ThreadsRole,
    StatusRole,
    StrongRole,
    SelectedRole,
    SpokenRole,
  };

  using KeyedListModel::KeyedListModel;
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  int count() const { return static_cast<int>(rows_.size()); }

  void setRows(QList<ProcessRow> rows);
  const QList<ProcessRow>& rows() const { return rows_; }

 signals:
  void countChanged();

 private:
  QList<ProcessRow> rows_;
};

}  // namespace zt::app::monitor
