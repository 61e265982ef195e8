#pragma once

// One machine for the monitor's views: eight cores, a handful of processes (a zombie among
// them), a battery, three disks (one whose health this user may not read), a GPU, the extra
// readings and three background applications, only one of them with a window.

#include "monitor/monitor_fakes.h"

namespace zt::app::monitor::testing {

inline void offerMachine(FakeServices& fakes) {
  QList<double> cores;
  for (int i = 0; i < 8; ++i) cores << 4.0 + i * 9.5;
  fakes.core->metrics = metricsRecord(23.4, 9126805504ull, 16496541696ull, 18432, 1572864, cores,
                                      QStringLiteral("wlp2s0"));
  fakes.core->processes = {
      processRecord(1, QStringLiteral("systemd"), 0.0, 13107200, QStringLiteral("root"), 1,
                    QStringLiteral("Sleeping")),
      processRecord(812, QStringLiteral("firefox"), 14.2, 1288490188, QStringLiteral("ada"), 92),
      processRecord(1933, QStringLiteral("Web Content"), 6.1, 402653184, QStringLiteral("ada"), 31),
      processRecord(2210, QStringLiteral("pipewire"), 0.4, 18874368, QStringLiteral("ada"), 3,
                    QStringLiteral("Sleeping")),
      processRecord(2451, QStringLiteral("code"), 3.3, 734003200, QStringLiteral("ada"), 40,
                    QStringLiteral("Idle")),
      processRecord(3001, QStringLiteral("defunct-helper"), 0, 0, QStringLiteral("ada"),
                    std::nullopt, QStringLiteral("Zombie"))};
  fakes.core->battery = batteryRecord(76.4, false, false);
  fakes.core->disks = {
      DiskHealthData(QStringLiteral("nvme0n1"), QStringLiteral("Samsung SSD 980 PRO 1TB"),
                     QStringLiteral("NVMe"), 1000204886016ull, QStringLiteral("Healthy"), 41.0,
                     1834, 3.0, QString()),
      DiskHealthData(QStringLiteral("sda"), QStringLiteral("WDC WD20EZRZ"), QStringLiteral("HDD"),
                     2000398934016ull, QStringLiteral("Warning"), 52.0, 27110, std::nullopt,
                     QString()),
      // A disk smartctl may not open as this user: its health is unknown, and why.
      DiskHealthData(QStringLiteral("sdb"), QStringLiteral("Intenso External USB 3.0"),
                     QStringLiteral("HDD"), 1000204886016ull, QStringLiteral("Unknown"),
                     std::nullopt, std::nullopt, std::nullopt, QStringLiteral("smartctlNoAccess"))};
  GpuInfo gpu;
  gpu.name = QStringLiteral("Radeon RX 6600");
  gpu.vendor = QStringLiteral("AMD");
  gpu.vramMb = 8192;
  fakes.gpus->list = {gpu};
  ExtraReadings readings;
  readings.memory = MemoryBreakdown{5368709120, 3221225472, std::nullopt, 268435456};
  readings.gpuLoad = 18;
  readings.bytesWrittenSinceStart = 48318382080;
  readings.cores = CoreSplit{6, 8};
  readings.adapterWatts = 65;
  fakes.extra->readings = readings;
  fakes.report->figures = BatteryElectrical{11.94, -1480.0};
  // Only Nextcloud has a window (hidden) to bring to the front.
  const auto windowless = [](QVariantMap app) {
    app.insert(QStringLiteral("hasWindow"), false);
    return app;
  };
  fakes.host->apps = {windowless(appMap(2210, QStringLiteral("Syncthing"), 612368384, 1.2, 90000)),
                      appMap(2315, QStringLiteral("Nextcloud"), 201326592, 0.3, 3599, true),
                      windowless(appMap(2420, QStringLiteral("KeePassXC"), 98566144, 0.0, 7260))};
}

}  // namespace zt::app::monitor::testing
