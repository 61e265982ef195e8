#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace zt::host {

// One process as the background-application listing needs it.
struct ProcessInfo {
  qint64 pid = 0;
  qint64 parentPid = 0;
  uint uid = 0;
  QString name;
  QString executablePath;
  bool hasTerminal = false;
  // DISPLAY, WAYLAND_DISPLAY and XDG_SESSION_ID of its environment ("" when unset).
  QString display;
  QString waylandDisplay;
  QString sessionId;
  QString cgroup;  // its control group path ("" when unknown)
  // Start time in clock ticks after boot: with the pid, it tells this process from a later
  // one that got the same pid.
  quint64 startTicks = 0;
  qint64 residentBytes = 0;
  double cpuSeconds = 0;  // CPU time used since it started
  double uptimeSeconds = 0;
  int threads = 0;  // its threads when read (0: not known)
  // When its CPU time was read, in seconds of a steady clock (0: not known): two readings of
  // one process are this far apart, however long the walk of the other processes took.
  double readAtSeconds = 0;
};

class ProcessTable {
 public:
  virtual ~ProcessTable() = default;
  virtual QList<ProcessInfo> processes() = 0;
};

// Reads /proc (or a fixture tree laid out like it). Processes that vanish or cannot be read
// while the table is walked are skipped.
class ProcFsProcessTable final : public ProcessTable {
 public:
  // `nowSeconds` is the wall clock (for the uptime), `steadySeconds` the clock each process's
  // reading is stamped with.
  explicit ProcFsProcessTable(QString root = QStringLiteral("/proc"), long clockTicks = 0,
                              std::function<double()> nowSeconds = {},
                              std::function<double()> steadySeconds = {});
  QList<ProcessInfo> processes() override;

 private:
  std::optional<ProcessInfo> readProcess(const QString& pidText, double bootTime, double now);

  QString root_;
  long clockTicks_;
  std::function<double()> nowSeconds_;
  std::function<double()> steadySeconds_;
};

}  // namespace zt::host
