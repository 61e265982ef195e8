#pragma once

// Fakes of the monitor's seams: the core, the host's background-applications channel, the
// system readings and the shell's feedback. Answers are ready at once unless held, so a
// test can let one arrive after its view or notifier is gone.

#include <QFuture>
#include <QList>
#include <QPromise>
#include <QVariantList>
#include <deque>
#include <memory>
#include <stdexcept>

#include "core/native/platform_error.h"
#include "features/monitor/presenters/monitor_services.h"
#include "shared/utils/loop_task.h"

namespace zt::app::monitor::testing {

// An answer that waits until the test releases it.
template <typename T>
class Held {
 public:
  QFuture<T> take() {
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    promises_.push_back(promise);
    return promise->future();
  }
  bool waiting() const { return !promises_.empty(); }
  void release(T value) {
    auto promise = promises_.front();
    promises_.pop_front();
    promise->addResult(std::move(value));
    promise->finish();
  }
  void fail(const std::string& text) {
    auto promise = promises_.front();
    promises_.pop_front();
    promise->setException(std::make_exception_ptr(std::runtime_error(text)));
    promise->finish();
  }

 private:
  std::deque<std::shared_ptr<QPromise<T>>> promises_;
};

template <typename T>
QFuture<T> failedFuture(const std::string& text) {
  QPromise<T> promise;
  promise.start();
  promise.setException(std::make_exception_ptr(std::runtime_error(text)));
  promise.finish();
  return promise.future();
}

inline DetailedMetricsData metricsRecord(double cpu, quint64 used, quint64 total, quint64 up = 0,
                                         quint64 down = 0, QList<double> cores = {},
                                         const QString& interfaceName = QStringLiteral("eth0")) {
  return DetailedMetricsData(CpuMetricsData(cpu, std::move(cores)),
                             MemoryMetricsData(total, used, total - std::min(used, total), 0, 0),
                             NetworkIoData(up, down, up * 100, down * 100, interfaceName));
}

inline ProcessInfoData processRecord(quint32 pid, const QString& name,
                                     std::optional<double> cpu = 0.0, quint64 memory = 0,
                                     const QString& user = QStringLiteral("ada"),
                                     std::optional<quint32> threads = std::nullopt,
                                     const QString& status = QStringLiteral("Running")) {
  return ProcessInfoData(pid, name, cpu, memory, status, user, threads);
}

inline BatteryInfoData batteryRecord(double percent, bool charging = false,
                                     std::optional<bool> external = false) {
  return BatteryInfoData(percent, charging, external, 91.5, 312, QStringLiteral("Normal"), 185,
                         31.2, 4790, 5230);
}

class FakeMonitorCore : public MonitorCore {
 public:
  QFuture<DetailedMetricsData> detailedMetrics() override {
    ++metricsCalls;
    if (notLoaded) throw std::runtime_error("The bridge has not been initialised.");
    if (holdMetrics) return heldMetrics.take();
    if (failMetrics) return failedFuture<DetailedMetricsData>("metrics failed");
    return readyFuture(metrics);
  }
  QFuture<QList<ProcessInfoData>> processList() override {
    ++processCalls;
    if (holdProcesses) return heldProcesses.take();
    if (failProcesses) return failedFuture<QList<ProcessInfoData>>("no process list");
    if (processCalls == 1 && firstProcesses) return readyFuture(*firstProcesses);
    return readyFuture(processes);
  }
  QFuture<bool> killProcess(quint32 pid, bool force) override {
    kills.append({pid, force});
    if (failKill) return failedFuture<bool>("kill failed");
    return readyFuture(killAnswer);
  }
  QFuture<std::optional<BatteryInfoData>> batteryInfo() override {
    ++batteryCalls;
    if (holdBattery) return heldBattery.take();
    if (failBattery) return failedFuture<std::optional<BatteryInfoData>>("no power supply class");
    return readyFuture(battery);
  }
  QFuture<QList<DiskHealthData>> diskHealth() override {
    if (failDisks) return failedFuture<QList<DiskHealthData>>("disk probe failed");
    return readyFuture(disks);
  }
  quint64 uptimeSeconds() override {
    if (failUptime) throw std::runtime_error("no system information");
    return uptime;
  }

  DetailedMetricsData metrics = metricsRecord(12.5, 4ull << 30, 16ull << 30);
  bool notLoaded = false, holdMetrics = false, failMetrics = false;
  Held<DetailedMetricsData> heldMetrics;
  int metricsCalls = 0;

  QList<ProcessInfoData> processes;
  // The answer of the first call when set: the core's first listing, which has measured
  // no process's share of the processor yet.
  std::optional<QList<ProcessInfoData>> firstProcesses;
  bool holdProcesses = false, failProcesses = false;
  Held<QList<ProcessInfoData>> heldProcesses;
  int processCalls = 0;

  bool killAnswer = true, failKill = false;
  QList<std::pair<quint32, bool>> kills;

  std::optional<BatteryInfoData> battery;
  bool holdBattery = false, failBattery = false;
  Held<std::optional<BatteryInfoData>> heldBattery;
  int batteryCalls = 0;

  QList<DiskHealthData> disks;
  bool failDisks = false;
  quint64 uptime = 3 * 3600 + 7 * 60;
  bool failUptime = false;
};

class FakeBackgroundAppsHost : public BackgroundAppsHost {
 public:
  QFuture<QVariantList> list() override {
    ++listCalls;
    if (holdList) return heldList.take();
    if (failList) return failedFuture<QVariantList>("channel failed");
    if (unavailable) {
      // what the host answers where it cannot tell which applications own a window
      QPromise<QVariantList> promise;
      promise.start();
      promise.setException(native::PlatformError(unavailableCode, QStringLiteral("no list")));
      promise.finish();
      return promise.future();
    }
    return readyFuture(apps);
  }
  QFuture<bool> quit(qint64 pid, bool force) override {
    quits.append({pid, force});
    if (failingQuit == pid) return failedFuture<bool>("quit failed");
    return readyFuture(!refusing.contains(pid));
  }
  QFuture<bool> activate(qint64 pid) override {
    activations.append(pid);
    if (!missingTool.isEmpty()) {
      QPromise<bool> promise;
      promise.start();
      promise.setException(native::PlatformError(native::kCommandNotFound,
                                                 missingTool + QStringLiteral(" is not installed"),
                                                 missingTool));
      promise.finish();
      return promise.future();
    }
    return readyFuture(activateAnswer);
  }

  QVariantList apps;
  bool holdList = false, failList = false, unavailable = false;
  QString unavailableCode = QStringLiteral("notAvailable");  // or "sessionUnknown"
  QString missingTool;  // activation answers that this program is missing
  Held<QVariantList> heldList;
  int listCalls = 0;
  QList<qint64> refusing;
  qint64 failingQuit = -1;
  QList<std::pair<qint64, bool>> quits;
  bool activateAnswer = true;
  QList<qint64> activations;
};

inline QVariantMap appMap(qint64 pid, const QString& name, qint64 memory, double cpu = 0.5,
                          double uptime = 3600, bool hidden = false) {
  return {{QStringLiteral("pid"), pid},
          {QStringLiteral("name"), name},
          {QStringLiteral("bundleId"), QString()},
          {QStringLiteral("bundlePath"), QStringLiteral("/usr/bin/") + name.toLower()},
          {QStringLiteral("cpuPercent"), cpu},
          {QStringLiteral("memoryBytes"), memory},
          {QStringLiteral("isHidden"), hidden},
          {QStringLiteral("uptimeSeconds"), uptime}};
}

class RecordingFeedback : public MonitorFeedback {
 public:
  void processTerminated(qint64 pid) override { terminated << pid; }
  void metricsExported(const QString& path) override { exported << path; }
  void exportFailed(const QString& error) override { failures << error; }
  void exportFolderFailed(const QString& folder) override {
    failures << QStringLiteral("folder: ") + folder;
  }
  void addActivity(const records::ActivityEntry& entry) override { activity << entry; }
  void copyText(const QString& text) override { copied << text; }
  void activationFailed(const QString& name, const QString& missingTool) override {
    activationFailures << name + QLatin1Char('|') + missingTool;
  }

  QList<qint64> terminated;
  QStringList exported;
  QStringList failures;
  QList<records::ActivityEntry> activity;
  QStringList copied;
  QStringList activationFailures;  // "name|missing tool"
};

class FakeExtraReader : public ExtraReader {
 public:
  QFuture<ExtraReadings> read() override {
    ++reads;
    if (hold) return held.take();
    return readyFuture(readings);
  }
  ExtraReadings readings;
  bool hold = false;
  Held<ExtraReadings> held;
  int reads = 0;
};

class FakeGpuSource : public GpuSource {
 public:
  QFuture<QList<GpuInfo>> gpus() override {
    if (fail) return failedFuture<QList<GpuInfo>>("illegal value");
    return readyFuture(list);
  }
  QList<GpuInfo> list;
  bool fail = false;
};

class FakeBatteryReport : public BatteryReportSource {
 public:
  QFuture<std::optional<BatteryElectrical>> load() override {
    ++loads;
    return readyFuture(figures);
  }
  std::optional<BatteryElectrical> figures;
  int loads = 0;
};

// The services over fresh fakes; the raw pointers stay valid while the services live.
struct FakeServices {
  FakeMonitorCore* core = new FakeMonitorCore;
  FakeBackgroundAppsHost* host = new FakeBackgroundAppsHost;
  FakeExtraReader* extra = new FakeExtraReader;
  FakeGpuSource* gpus = new FakeGpuSource;
  FakeBatteryReport* report = new FakeBatteryReport;
  RecordingFeedback* feedback = new RecordingFeedback;

  MonitorServices take(const QString& documents, qint64 ownPid = 4242) {
    MonitorServices services;
    services.core.reset(core);
    services.backgroundApps.reset(host);
    services.extraReader.reset(extra);
    services.gpuSource.reset(gpus);
    services.batteryReport.reset(report);
    services.exporter = std::make_unique<MetricsExportService>(documents);
    services.feedback.reset(feedback);
    services.ownPid = ownPid;
    return services;
  }
};

}  // namespace zt::app::monitor::testing
