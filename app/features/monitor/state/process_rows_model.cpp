#include "features/monitor/state/process_rows_model.h"

#include <algorithm>

#include "features/monitor/presenters/monitor_texts.h"
#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"
#include "shared/utils/shown_name.h"

namespace zt::app::monitor {

ProcessRow processRow(const ProcessEntry& entry, std::optional<qint64> selectedPid,
                      const AppLocalizations& l10n) {
  ProcessRow row;
  row.key = entry.pid;
  row.name = shownName(entry.name);
  row.pid = QString::number(entry.pid);
  // A share not measured yet shows no figure, never 0.0 %.
  row.cpuFraction = std::clamp(entry.cpuPercent.value_or(0) / 100.0, 0.0, 1.0);
  row.cpu = entry.cpuPercent ? percentText(*entry.cpuPercent, 1) : QStringLiteral("–");
  row.memory = formatBytes(entry.memoryBytes);
  row.threads = entry.threads ? QString::number(*entry.threads) : QString();
  row.status = processStatusLabel(entry.status, l10n);
  row.strong = entry.cpuPercent.value_or(0) > 10;
  row.selected = selectedPid == entry.pid;
  row.spoken =
      QStringList{row.name, row.pid, row.cpu, row.memory, row.status}.join(QStringLiteral(", "));
  return row;
}

int ProcessRowsModel::rowCount(const QModelIndex& parent) const {
  return countOf(rows_.size(), parent);
}

QVariant ProcessRowsModel::data(const QModelIndex& index, int role) const {
  const ProcessRow* row = rowAt(rows_, index);
  if (!row) return {};
  switch (role) {
    case PidRole:
      return row->key;
    case NameRole:
      return row->name;
    case PidTextRole:
      return row->pid;
    case CpuFractionRole:
      return row->cpuFraction;
    case CpuRole:
      return row->cpu;
    case MemoryRole:
      return row->memory;
    case ThreadsRole:
      return row->threads;
    case StatusRole:
      return row->status;
    case StrongRole:
      return row->strong;
    case SelectedRole:
      return row->selected;
    case SpokenRole:
      return row->spoken;
    default:
      return {};
  }
}

QHash<int, QByteArray> ProcessRowsModel::roleNames() const {
  return {{PidRole, "pid"},         {NameRole, "name"},
          {PidTextRole, "pidText"}, {CpuFractionRole, "cpuFraction"},
          {CpuRole, "cpu"},         {MemoryRole, "memory"},
          {ThreadsRole, "threads"}, {StatusRole, "status"},
          {StrongRole, "strong"},   {SelectedRole, "selected"},
          {SpokenRole, "spoken"}};
}

void ProcessRowsModel::setRows(QList<ProcessRow> rows) {
  const qsizetype before = rows_.size();
  replaceRows(rows_, std::move(rows));
  if (before != rows_.size()) emit countChanged();
}

}  // namespace zt::app::monitor
