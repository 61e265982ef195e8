#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "bridge/records.h"

namespace zt::app::monitor {

// One running process as the core listed it.
struct ProcessEntry {
  qint64 pid = 0;
  QString name;
  // May exceed 100 over several cores; none until the core has measured it over an
  // interval (a process new since the previous listing, every process at the first).
  std::optional<double> cpuPercent;
  qint64 memoryBytes = 0;
  QString status;  // "Running", "Sleeping", "Stopped", "Zombie", "Idle" or "Unknown"
  QString user;
  std::optional<qint64> threads;
  bool operator==(const ProcessEntry&) const = default;
};

// The columns the list sorts by, and the directions.
enum class ProcessSortField { cpu, memory, name, pid };
enum class SortDirection { ascending, descending };

ProcessEntry processEntryFrom(const ProcessInfoData& data);

// Whether any entry's share of the processor has been measured.
bool anyCpuMeasured(const QList<ProcessEntry>& processes);

// The entries whose name or user (ignoring case) or decimal identifier contains `query`
// (all for an empty query), sorted by one field (a share not yet measured below every
// measured one); equal entries keep no particular order.
QList<ProcessEntry> displayedProcesses(const QList<ProcessEntry>& processes, const QString& query,
                                       ProcessSortField field, SortDirection direction);

}  // namespace zt::app::monitor
