#include "features/monitor/models/process_entry.h"

#include <algorithm>

#include "shared/utils/saturating.h"

namespace zt::app::monitor {
namespace {

bool matches(const ProcessEntry& entry, const QString& lowerQuery) {
  return entry.name.toLower().contains(lowerQuery) ||
         QString::number(entry.pid).contains(lowerQuery) ||
         entry.user.toLower().contains(lowerQuery);
}

// Whether `a` comes before `b` in ascending order of `field`.
bool ascendingBefore(const ProcessEntry& a, const ProcessEntry& b, ProcessSortField field) {
  switch (field) {
    case ProcessSortField::cpu:
      return a.cpuPercent < b.cpuPercent;
    case ProcessSortField::memory:
      return a.memoryBytes < b.memoryBytes;
    case ProcessSortField::name:
      return a.name.toLower() < b.name.toLower();
    case ProcessSortField::pid:
      return a.pid < b.pid;
  }
  return false;
}

}  // namespace

bool anyCpuMeasured(const QList<ProcessEntry>& processes) {
  return std::any_of(processes.begin(), processes.end(),
                     [](const ProcessEntry& entry) { return entry.cpuPercent.has_value(); });
}

ProcessEntry processEntryFrom(const ProcessInfoData& data) {
  ProcessEntry entry;
  entry.pid = data.pid();
  entry.name = data.name();
  entry.cpuPercent = data.cpuPercent();
  entry.memoryBytes = saturatedSigned(data.memory());
  entry.status = data.status();
  entry.user = data.user();
  if (data.threads()) entry.threads = *data.threads();
  return entry;
}

QList<ProcessEntry> displayedProcesses(const QList<ProcessEntry>& processes, const QString& query,
                                       ProcessSortField field, SortDirection direction) {
  QList<ProcessEntry> shown;
  if (query.isEmpty()) {
    shown = processes;
  } else {
    const QString lower = query.toLower();
    for (const ProcessEntry& entry : processes) {
      if (matches(entry, lower)) shown.append(entry);
    }
  }
  const bool descending = direction == SortDirection::descending;
  std::sort(shown.begin(), shown.end(), [&](const ProcessEntry& a, const ProcessEntry& b) {
    return descending ? ascendingBefore(b, a, field) : ascendingBefore(a, b, field);
  });
  return shown;
}

}  // namespace zt::app::monitor
