#include "features/monitor/services/gpu_source.h"

#include <QStringView>

#include "core/shell/services/tarvo_platform.h"
#include "shared/utils/loop_task.h"

namespace zt::app::monitor {
namespace {

LoopTask<QList<GpuInfo>> parseReport(QFuture<std::optional<QString>> report) {
  const std::optional<QString> text = co_await awaitFuture(report);
  if (!text) co_return QList<GpuInfo>{};
  co_return parseSystemProfiler(*text);
}

// "0x10de" as "10de".
QString hexId(const std::optional<QString>& text) {
  if (!text) return {};
  QString id = text->toLower();
  if (id.startsWith(QLatin1String("0x"))) id.remove(0, 2);
  return id;
}

QString vendorName(const QString& vendorId) {
  if (vendorId == QLatin1String("8086")) return QStringLiteral("Intel");
  if (vendorId == QLatin1String("10de")) return QStringLiteral("NVIDIA");
  if (vendorId == QLatin1String("1002") || vendorId == QLatin1String("1022")) {
    return QStringLiteral("AMD");
  }
  if (vendorId == QLatin1String("106b")) return QStringLiteral("Apple");
  return vendorId;
}

}  // namespace

QFuture<QList<GpuInfo>> MacGpuSource::gpus() {
  auto report = runner_->run(QStringLiteral("system_profiler"),
                             {QStringLiteral("SPDisplaysDataType"), QStringLiteral("-json")});
  return parseReport(report).future();
}

QFuture<QList<GpuInfo>> LinuxGpuSource::gpus() { return readyFuture(readNow()); }

QList<GpuInfo> LinuxGpuSource::readNow() const {
  QList<GpuInfo> gpus;
  QStringList seen;
  for (const QString& name : files_.entries(kDrmFolder)) {
    if (!isDrmCard(name)) continue;
    const QString device = kDrmFolder + QLatin1Char('/') + name + QStringLiteral("/device/");
    const QString vendorId = hexId(files_.value(device + QStringLiteral("vendor")));
    const QString deviceId = hexId(files_.value(device + QStringLiteral("device")));
    const QString slot = files_.value(device + QStringLiteral("uevent")).value_or(name);
    if (vendorId.isEmpty() || seen.contains(slot)) continue;
    seen << slot;
    GpuInfo gpu;
    gpu.vendor = vendorName(vendorId);
    gpu.name = files_.value(device + QStringLiteral("product_name")).value_or(QString());
    if (gpu.name.isEmpty()) gpu.name = modelName(vendorId, deviceId);
    if (const auto vram = files_.number(device + QStringLiteral("mem_info_vram_total"))) {
      if (*vram > 0) gpu.vramMb = *vram / 1048576;
    }
    gpus.append(gpu);
  }
  return gpus;
}

QString LinuxGpuSource::modelName(const QString& vendorId, const QString& deviceId) const {
  for (const QString& list :
       {QStringLiteral("/usr/share/misc/pci.ids"), QStringLiteral("/usr/share/hwdata/pci.ids")}) {
    if (!files_.exists(list)) continue;
    const auto text = files_.read(list);
    if (text) return pciDeviceName(*text, vendorId, deviceId);
  }
  return {};
}

QString pciDeviceName(const QString& pciIds, const QString& vendorId, const QString& deviceId) {
  bool inVendor = false;
  for (QStringView line : QStringView(pciIds).split(QLatin1Char('\n'))) {
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    if (!line.startsWith(QLatin1Char('\t'))) {
      if (inVendor) return {};
      inVendor = line.startsWith(vendorId + QLatin1Char(' '));
      continue;
    }
    if (inVendor && !line.startsWith(QStringLiteral("\t\t")) &&
        line.mid(1).startsWith(deviceId + QLatin1Char(' '))) {
      return line.mid(1 + deviceId.size()).trimmed().toString();
    }
  }
  return {};
}

QFuture<QList<GpuInfo>> NoGpuSource::gpus() { return readyFuture(QList<GpuInfo>{}); }

std::unique_ptr<GpuSource> platformGpuSource(std::shared_ptr<ProgramRunner> runner) {
  switch (currentPlatform()) {
    case TarvoPlatform::macOS:
      return std::make_unique<MacGpuSource>(std::move(runner));
    case TarvoPlatform::linux:
      return std::make_unique<LinuxGpuSource>();
    case TarvoPlatform::windows:
      break;
  }
  return std::make_unique<NoGpuSource>();
}

}  // namespace zt::app::monitor
