#include "features/monitor/services/extra_reader.h"

#include <QSet>
#include <algorithm>
#include <cmath>

#include "core/shell/services/tarvo_platform.h"
#include "features/monitor/models/linux_readings.h"
#include "shared/utils/loop_task.h"

namespace zt::app::monitor {
namespace {

// Waits for all five outputs (started together) and parses each.
LoopTask<ExtraReadings> joinMacReadings(QFuture<std::optional<QString>> vmStat,
                                        QFuture<std::optional<QString>> accelerators,
                                        QFuture<std::optional<QString>> battery,
                                        QFuture<std::optional<QString>> storage,
                                        QFuture<std::optional<QString>> cores) {
  ExtraReadings readings;
  const std::optional<QString> vmStatText = co_await awaitFuture(vmStat);
  if (vmStatText) readings.memory = parseVmStat(*vmStatText);
  const std::optional<QString> acceleratorText = co_await awaitFuture(accelerators);
  if (acceleratorText) readings.gpuLoad = parseIoregGpuLoad(*acceleratorText);
  const std::optional<QString> batteryText = co_await awaitFuture(battery);
  if (batteryText) readings.adapterWatts = parseAdapterWatts(*batteryText);
  const std::optional<QString> storageText = co_await awaitFuture(storage);
  if (storageText) readings.bytesWrittenSinceStart = parseIoregBytesWritten(*storageText);
  const std::optional<QString> coresText = co_await awaitFuture(cores);
  if (coresText) readings.cores = parseCoreSplit(*coresText);
  co_return readings;
}

}  // namespace

QFuture<ExtraReadings> MacExtraReader::read() {
  ProgramRunner& run = *runner_;
  auto vmStat = run.run(QStringLiteral("vm_stat"), {});
  auto accelerators = run.run(
      QStringLiteral("ioreg"),
      {QStringLiteral("-r"), QStringLiteral("-d"), QStringLiteral("1"), QStringLiteral("-w"),
       QStringLiteral("0"), QStringLiteral("-c"), QStringLiteral("IOAccelerator")});
  auto battery = run.run(QStringLiteral("ioreg"),
                         {QStringLiteral("-rn"), QStringLiteral("AppleSmartBattery")});
  auto storage = run.run(QStringLiteral("ioreg"), {QStringLiteral("-r"), QStringLiteral("-c"),
                                                   QStringLiteral("IOBlockStorageDriver"),
                                                   QStringLiteral("-w"), QStringLiteral("0")});
  auto cores = run.run(QStringLiteral("sysctl"),
                       {QStringLiteral("-n"), QStringLiteral("hw.perflevel0.physicalcpu"),
                        QStringLiteral("hw.perflevel1.physicalcpu")});
  return joinMacReadings(vmStat, accelerators, battery, storage, cores).future();
}

QFuture<ExtraReadings> LinuxExtraReader::read() { return readyFuture(readNow()); }

ExtraReadings LinuxExtraReader::readNow() const {
  ExtraReadings readings;
  if (const auto meminfo = files_.read(QStringLiteral("/proc/meminfo"))) {
    readings.memory = parseMeminfo(*meminfo);
  }
  readings.gpuLoad = gpuLoad();
  readings.adapterWatts = adapterWatts();
  readings.bytesWrittenSinceStart = bytesWritten();
  readings.cores = coreSplit();
  return readings;
}

std::optional<qint64> LinuxExtraReader::gpuLoad() const {
  std::optional<qint64> busiest;
  for (const QString& name : files_.entries(kDrmFolder)) {
    if (!isDrmCard(name)) continue;
    const auto busy = files_.number(kDrmFolder + QLatin1Char('/') + name +
                                    QStringLiteral("/device/gpu_busy_percent"));
    if (busy) busiest = std::max(busiest.value_or(*busy), *busy);
  }
  return busiest;
}

std::optional<qint64> LinuxExtraReader::adapterWatts() const {
  std::optional<qint64> strongest;
  for (const QString& name : files_.entries(kPowerSupplyFolder)) {
    const QString folder = kPowerSupplyFolder + QLatin1Char('/') + name + QLatin1Char('/');
    const auto type = files_.value(folder + QStringLiteral("type"));
    if (!type || (*type != QLatin1String("Mains") && *type != QLatin1String("USB"))) continue;
    if (files_.number(folder + QStringLiteral("online")).value_or(0) != 1) continue;
    const auto microvolts = files_.number(folder + QStringLiteral("voltage_max"));
    const auto microamps = files_.number(folder + QStringLiteral("current_max"));
    if (!microvolts || !microamps) continue;
    const auto watts = static_cast<qint64>(
        std::llround(static_cast<double>(*microvolts) * static_cast<double>(*microamps) / 1e12));
    if (watts > 0) strongest = std::max(strongest.value_or(watts), watts);
  }
  return strongest;
}

std::optional<qint64> LinuxExtraReader::bytesWritten() const {
  // The disks with a device behind them, not loop, RAM or mapped devices.
  QSet<QString> physical;
  for (const QString& name : files_.entries(QStringLiteral("/sys/block"))) {
    if (files_.exists(QStringLiteral("/sys/block/") + name + QStringLiteral("/device"))) {
      physical.insert(name);
    }
  }
  const auto stats = files_.read(QStringLiteral("/proc/diskstats"));
  if (!stats || physical.isEmpty()) return std::nullopt;
  return parseDiskstatsWritten(*stats, physical);
}

std::optional<qint64> LinuxExtraReader::physicalCores(const QString& kindFolder) const {
  const auto cpus = files_.value(kindFolder + QStringLiteral("/cpus"));
  if (!cpus) return std::nullopt;
  QSet<QString> cores;
  for (int cpu : parseCpuList(*cpus)) {
    const QString topology = QStringLiteral("/sys/devices/system/cpu/cpu%1/topology/").arg(cpu);
    auto siblings = files_.value(topology + QStringLiteral("core_cpus_list"));
    if (!siblings) siblings = files_.value(topology + QStringLiteral("thread_siblings_list"));
    cores.insert(siblings.value_or(QString::number(cpu)));
  }
  if (cores.isEmpty()) return std::nullopt;
  return cores.size();
}

std::optional<CoreSplit> LinuxExtraReader::coreSplit() const {
  const auto performance = physicalCores(QStringLiteral("/sys/devices/cpu_core"));
  const auto efficiency = physicalCores(QStringLiteral("/sys/devices/cpu_atom"));
  if (!performance || !efficiency) return std::nullopt;
  return CoreSplit{*performance, *efficiency};
}

QFuture<ExtraReadings> NoExtraReader::read() { return readyFuture(ExtraReadings{}); }

std::unique_ptr<ExtraReader> platformExtraReader(std::shared_ptr<ProgramRunner> runner) {
  switch (currentPlatform()) {
    case TarvoPlatform::macOS:
      return std::make_unique<MacExtraReader>(std::move(runner));
    case TarvoPlatform::linux:
      return std::make_unique<LinuxExtraReader>();
    case TarvoPlatform::windows:
      break;
  }
  return std::make_unique<NoExtraReader>();
}

}  // namespace zt::app::monitor
