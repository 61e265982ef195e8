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
  explicit ProcFsProcessTable(QString root = QStringLiteral("/proc"), long clockTicks = 0,
                              std::function<double()> nowSeconds = {});
  QList<ProcessInfo> processes() override;

 private:
  std::optional<ProcessInfo> readProcess(const QString& pidText, double bootTime, double now);

  QString root_;
  long clockTicks_;
  std::function<double()> nowSeconds_;
};

}  // namespace zt::host
