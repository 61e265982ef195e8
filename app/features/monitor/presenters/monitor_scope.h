#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QTimer>
#include <memory>
#include <optional>

#include "features/monitor/presenters/background_apps_view.h"
#include "features/monitor/presenters/battery_tab_view.h"
#include "features/monitor/presenters/disk_health_view.h"
#include "features/monitor/presenters/gpu_section_view.h"
#include "features/monitor/presenters/monitor_header_view.h"
#include "features/monitor/presenters/monitor_services.h"
#include "features/monitor/presenters/overview_view.h"
#include "features/monitor/presenters/process_tab_view.h"
#include "features/monitor/state/background_apps_notifier.h"
#include "features/monitor/state/battery_notifier.h"
#include "features/monitor/state/disk_health_notifier.h"
#include "features/monitor/state/extra_readings_notifier.h"
#include "features/monitor/state/gpu_notifier.h"
#include "features/monitor/state/process_list_notifier.h"
#include "features/monitor/state/process_rows_model.h"
#include "shared/metrics/metrics_stream_provider.h"
#include "shared/utils/watched_slot.h"

class QJSEngine;
class QQmlEngine;

namespace zt::app::monitor {

class MonitorPageSession;

// The monitor page for QML. The notifiers that live for the whole run (background
// applications, disk health, GPU, extra readings) are made on first use; the metrics
// stream, the process list and the battery reading live while a view watches them
// (MonitorWatch), and the page's 5-second round of extra readings while the page is open.
class MonitorScope : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Monitor)
  QML_SINGLETON
  // The header with the uptime chip, the export button and the tabs.
  Q_PROPERTY(zt::app::monitor::MonitorHeaderView header READ header NOTIFY headerChanged)
  // The overview's CPU, memory and network cards, refreshed with every sample.
  Q_PROPERTY(zt::app::monitor::OverviewView overview READ overview NOTIFY overviewChanged)
  Q_PROPERTY(zt::app::monitor::GpuSectionView gpu READ gpu NOTIFY gpuChanged)
  // The Processes tab and its rows.
  Q_PROPERTY(zt::app::monitor::ProcessTabView processes READ processes NOTIFY processesChanged)
  Q_PROPERTY(zt::app::monitor::ProcessRowsModel* processRows READ processRows CONSTANT)
  Q_PROPERTY(zt::app::monitor::BackgroundAppsView backgroundApps READ backgroundApps NOTIFY
                 backgroundAppsChanged)
  Q_PROPERTY(zt::app::monitor::BatteryTabView battery READ battery NOTIFY batteryChanged)
  Q_PROPERTY(zt::app::monitor::DiskHealthView diskHealth READ diskHealth NOTIFY diskHealthChanged)

 public:
  explicit MonitorScope(MonitorServices services, QObject* parent = nullptr);
  ~MonitorScope() override;

  static MonitorScope& shared();
  static void setShared(std::unique_ptr<MonitorScope> scope);
  static MonitorScope* create(QQmlEngine* engine, QJSEngine* script);

  // What the views watch: each handle keeps its notifier alive until released.
  std::shared_ptr<MetricsStreamNotifier> watchMetrics();
  std::shared_ptr<ProcessListNotifier> watchProcesses();
  std::shared_ptr<BatteryNotifier> watchBattery();
  // The open page: the battery reading, the uptime read now, the extra readings after the
  // first frame and every 5 seconds, the battery's electrical figures once.
  std::shared_ptr<MonitorPageSession> openPage();

  MetricsStreamNotifier* metricsStream() const { return metrics_->current(); }
  ProcessListNotifier* processList() const { return processes_.current(); }
  BatteryNotifier* batteryNotifier() const { return battery_.current(); }
  BackgroundAppsNotifier& backgroundAppsNotifier();
  DiskHealthNotifier& diskHealthNotifier();
  GpuNotifier& gpuNotifier();
  ExtraReadingsNotifier& extraReadings() { return extra_; }
  MonitorServices& services() { return services_; }

  MonitorHeaderView header() const;
  OverviewView overview() const;
  GpuSectionView gpu() const;
  ProcessTabView processes() const;
  ProcessRowsModel* processRows() { return &processRows_; }
  BackgroundAppsView backgroundApps() const;
  BatteryTabView battery() const;
  DiskHealthView diskHealth() const;

  Q_INVOKABLE QColor accent(bool dark) const { return monitorAccent(dark); }
  // The colour of a row status (1 warning, 2 critical) in the theme; transparent for 0.
  Q_INVOKABLE QColor statusColour(QObject* theme, int status) const;

  // The Processes tab.
  Q_INVOKABLE void searchProcesses(const QString& text);
  Q_INVOKABLE void sortProcesses(int field);
  // A tap on a row: selects it, or clears the selection when it was selected.
  Q_INVOKABLE void tapProcess(qint64 pid);
  Q_INVOKABLE void refreshProcesses();
  Q_INVOKABLE zt::app::monitor::EndProcessDialogView endProcessDialog(bool force) const;
  // Ends the selected process; a success notice follows when it was ended.
  Q_INVOKABLE void endSelectedProcess(bool force);
  Q_INVOKABLE void copyPid(qint64 pid);
  Q_INVOKABLE void copyProcessName(qint64 pid);

  // The Background Apps tab.
  Q_INVOKABLE void backgroundAppsShown();
  Q_INVOKABLE void refreshBackgroundApps();
  Q_INVOKABLE void quitBackgroundApp(qint64 pid, bool force);
  Q_INVOKABLE void activateBackgroundApp(qint64 pid);
  Q_INVOKABLE void quitAllBackgroundApps();
  Q_INVOKABLE int backgroundAppColumns(double width) const;

  // The Battery tab reads the stored charge samples when it is built.
  Q_INVOKABLE void batteryTabShown();
  // Writes the export file; one at a time.
  Q_INVOKABLE void exportMetrics();
  bool exporting() const { return exporting_; }

  // The columns of the overview grid: two from 900 points on, else one.
  Q_INVOKABLE int overviewColumns(double width) const { return width >= 900 ? 2 : 1; }

 signals:
  void headerChanged();
  void overviewChanged();
  void gpuChanged();
  void processesChanged();
  void backgroundAppsChanged();
  void batteryChanged();
  void diskHealthChanged();

 private:
  friend class MonitorPageSession;
  QString platform() const;
  void onProcessState();
  void onExtraReadings();
  MetricsExportInput exportInput();
  // Waits until every source of the export has a reading: the process list (read for the
  // export when the Processes tab is not open) and the disks.
  LoopTask<> awaitExportSources(std::shared_ptr<ProcessListNotifier> processes);
  LoopTask<> exportFlow();
  LoopTask<> readExtraOnce(std::weak_ptr<MonitorPageSession> session);
  LoopTask<> loadElectrical(std::weak_ptr<MonitorPageSession> session);
  void readUptime();

  MonitorServices services_;
  std::unique_ptr<MetricsStreamProvider> ownMetrics_;
  MetricsStreamProvider* metrics_ = nullptr;
  WatchedSlot<ProcessListNotifier> processes_;
  WatchedSlot<BatteryNotifier> battery_;
  std::weak_ptr<MonitorPageSession> page_;
  std::unique_ptr<BackgroundAppsNotifier> backgroundApps_;
  std::unique_ptr<DiskHealthNotifier> diskHealth_;
  std::unique_ptr<GpuNotifier> gpus_;
  ExtraReadingsNotifier extra_;
  ProcessRowsModel processRows_;
  std::optional<qint64> uptimeSeconds_;
  std::optional<BatteryElectrical> electrical_;
  QList<ChargeSample> chargeSamples_;
  bool exporting_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The monitor page while it is open: holds the battery reading and the metrics stream (so
// the export has figures and history whichever tab is shown), runs the extra readings every
// 5 seconds and reads the uptime again every 15; destroying it stops all of them.
class MonitorPageSession : public QObject {
  Q_OBJECT

 public:
  static constexpr int kExtraIntervalMs = 5000;
  static constexpr int kUptimeIntervalMs = 15000;
  explicit MonitorPageSession(MonitorScope& scope);
  // The first frame has been drawn: the first reading and the battery's figures.
  void firstFrame();
  bool readingExtras() const { return timer_.isActive(); }

 private:
  MonitorScope& scope_;
  std::shared_ptr<BatteryNotifier> battery_;
  std::shared_ptr<MetricsStreamNotifier> metrics_;
  QTimer timer_;
  QTimer uptimeTimer_;
  bool firstFrameSeen_ = false;
};

}  // namespace zt::app::monitor
