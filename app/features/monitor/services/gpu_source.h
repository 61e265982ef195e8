#pragma once

#include <QFuture>
#include <QList>
#include <memory>

#include "features/monitor/models/gpu_info.h"
#include "features/monitor/services/system_files.h"
#include "shared/utils/program_runner.h"

namespace zt::app::monitor {

// The machine's graphics processors, read once per run. A failing source answers an
// empty list; an answer that cannot be read fails the future.
class GpuSource {
 public:
  virtual ~GpuSource() = default;
  virtual QFuture<QList<GpuInfo>> gpus() = 0;
};

// macOS: the system profiler's display report.
class MacGpuSource : public GpuSource {
 public:
  explicit MacGpuSource(std::shared_ptr<ProgramRunner> runner) : runner_(std::move(runner)) {}
  QFuture<QList<GpuInfo>> gpus() override;

 private:
  std::shared_ptr<ProgramRunner> runner_;
};

// Linux: the cards under /sys/class/drm with their PCI vendor, the model's name from the
// PCI name list where one is installed, and the video memory amdgpu reports.
class LinuxGpuSource : public GpuSource {
 public:
  explicit LinuxGpuSource(SystemFiles files = SystemFiles()) : files_(std::move(files)) {}
  QFuture<QList<GpuInfo>> gpus() override;
  QList<GpuInfo> readNow() const;

 private:
  QString modelName(const QString& vendorId, const QString& deviceId) const;
  SystemFiles files_;
};

// No source: no processors.
class NoGpuSource : public GpuSource {
 public:
  QFuture<QList<GpuInfo>> gpus() override;
};

std::unique_ptr<GpuSource> platformGpuSource(std::shared_ptr<ProgramRunner> runner);

// The device's name in a pci.ids text, empty when not listed; ids in lower-case hex
// without "0x".
QString pciDeviceName(const QString& pciIds, const QString& vendorId, const QString& deviceId);

}  // namespace zt::app::monitor
