#pragma once

#include <QString>
#include <optional>

namespace zt::app::monitor {

// Physical processor cores by kind.
struct CoreSplit {
  qint64 performance = 0;
  qint64 efficiency = 0;
  bool operator==(const CoreSplit&) const = default;
};

// Memory in use by kind, in bytes.
struct MemoryBreakdown {
  qint64 apps = 0;
  qint64 cached = 0;
  std::optional<qint64> compressed;
  std::optional<qint64> wired;
  bool operator==(const MemoryBreakdown&) const = default;
};

// The figures the core's metrics do not carry, read from the system; each is absent when
// its source gave nothing.
struct ExtraReadings {
  std::optional<qint64> adapterWatts;
  std::optional<qint64> bytesWrittenSinceStart;
  std::optional<CoreSplit> cores;
  std::optional<qint64> gpuLoad;  // percent, the busiest accelerator
  std::optional<MemoryBreakdown> memory;
  bool operator==(const ExtraReadings&) const = default;
};

// The macOS tools' outputs, one parser each.
std::optional<MemoryBreakdown> parseVmStat(const QString& text);
std::optional<qint64> parseIoregGpuLoad(const QString& text);
std::optional<qint64> parseAdapterWatts(const QString& text);
std::optional<qint64> parseIoregBytesWritten(const QString& text);
std::optional<CoreSplit> parseCoreSplit(const QString& text);

}  // namespace zt::app::monitor
