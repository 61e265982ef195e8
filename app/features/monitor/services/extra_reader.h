#pragma once

#include <QFuture>
#include <memory>

#include "features/monitor/models/extra_readings.h"
#include "features/monitor/services/system_files.h"
#include "shared/utils/program_runner.h"

namespace zt::app::monitor {

// One round of the extra readings. A source that gives nothing leaves its figure absent.
class ExtraReader {
 public:
  virtual ~ExtraReader() = default;
  virtual QFuture<ExtraReadings> read() = 0;
};

// macOS: vm_stat, ioreg (accelerators, the smart battery, the block storage drivers) and
// sysctl, all five started at once.
class MacExtraReader : public ExtraReader {
 public:
  explicit MacExtraReader(std::shared_ptr<ProgramRunner> runner) : runner_(std::move(runner)) {}
  QFuture<ExtraReadings> read() override;

 private:
  std::shared_ptr<ProgramRunner> runner_;
};

// Linux: /proc/meminfo, the graphics cards' busy percentage, the power supplies' ratings,
// /proc/diskstats over the physical disks, and the hybrid processors' core kinds.
class LinuxExtraReader : public ExtraReader {
 public:
  explicit LinuxExtraReader(SystemFiles files = SystemFiles()) : files_(std::move(files)) {}
  QFuture<ExtraReadings> read() override;
  ExtraReadings readNow() const;

 private:
  std::optional<qint64> gpuLoad() const;
  std::optional<qint64> adapterWatts() const;
  std::optional<qint64> bytesWritten() const;
  std::optional<CoreSplit> coreSplit() const;
  std::optional<qint64> physicalCores(const QString& kindFolder) const;
  SystemFiles files_;
};

// A system without a source of these figures: every figure absent.
class NoExtraReader : public ExtraReader {
 public:
  QFuture<ExtraReadings> read() override;
};

// The reader of the platform this process runs on.
std::unique_ptr<ExtraReader> platformExtraReader(std::shared_ptr<ProgramRunner> runner);

}  // namespace zt::app::monitor
