#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "features/monitor/models/process_entry.h"

namespace zt::app::monitor {

// The process list: the core's last list in its order, how it is shown (sort, search),
// the selection and the text of the last failed refresh.
struct ProcessListState {
  QList<ProcessEntry> processes;
  ProcessSortField sortField = ProcessSortField::cpu;
  SortDirection sortDirection = SortDirection::descending;
  QString searchQuery;
  std::optional<qint64> selectedPid;
  std::optional<QString> error;

  // The entries that match the search, in the chosen order; computed at each call.
  QList<ProcessEntry> displayList() const {
    return displayedProcesses(processes, searchQuery, sortField, sortDirection);
  }
};

}  // namespace zt::app::monitor
