#include "features/monitor/presenters/monitor_scope.h"

#include <QJSEngine>
#include <algorithm>

#include "core/log/error_text.h"
#include "core/providers/app_providers.h"
#include "core/shell/services/tarvo_platform.h"
#include "core/theme/tarvo_theme.h"
#include "features/monitor/state/battery_charge_history.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "shared/utils/readings.h"
#include "shared/utils/saturating.h"

namespace zt::app::monitor {
namespace {

std::unique_ptr<MonitorScope>& sharedSlot() {
  static std::unique_ptr<MonitorScope> scope;
  return scope;
}

const AppLocalizations& texts() { return *LocalizationScope::shared().tr(); }

}  // namespace

MonitorScope::MonitorScope(MonitorServices services, QObject* parent)
    : QObject(parent),
      services_(std::move(services)),
      processes_([this] {
        auto list = std::make_unique<ProcessListNotifier>(*services_.core, services_.ownPid);
        connect(list.get(), &ProcessListNotifier::stateChanged, this,
                &MonitorScope::onProcessState);
        return list;
      }),
      battery_([this] {
        auto battery = std::make_unique<BatteryNotifier>(*services_.core);
        connect(battery.get(), &BatteryNotifier::stateChanged, this, [this] {
          emit headerChanged();
          emit batteryChanged();
        });
        return battery;
      }),
      processRows_(this) {
  if (!services_.metrics) {
    MonitorCore& core = *services_.core;
    ownMetrics_ = std::make_unique<MetricsStreamProvider>(
        [&core] { return core.detailedMetrics(); }, services_.clock);
  }
  metrics_ = services_.metrics ? services_.metrics : ownMetrics_.get();
  connect(metrics_, &MetricsStreamProvider::stateChanged, this, &MonitorScope::overviewChanged);
  connect(&extra_, &ExtraReadingsNotifier::stateChanged, this, &MonitorScope::onExtraReadings);
  connect(&LocalizationScope::shared(), &LocalizationScope::languageChanged, this, [this] {
    emit headerChanged();
    emit overviewChanged();
    emit gpuChanged();
    onProcessState();
    emit backgroundAppsChanged();
    emit batteryChanged();
    emit diskHealthChanged();
  });
}

MonitorScope::~MonitorScope() { *alive_ = false; }

MonitorScope& MonitorScope::shared() {
  auto& slot = sharedSlot();
  if (!slot) {
    slot = std::make_unique<MonitorScope>(MonitorServices::fromScope(sharedProviderScope()));
  }
  return *slot;
}

void MonitorScope::setShared(std::unique_ptr<MonitorScope> scope) {
  sharedSlot() = std::move(scope);
}

MonitorScope* MonitorScope::create(QQmlEngine*, QJSEngine*) {
  MonitorScope* scope = &shared();
  QJSEngine::setObjectOwnership(scope, QJSEngine::CppOwnership);
  return scope;
}

QString MonitorScope::platform() const { return platformName(); }

std::shared_ptr<MetricsStreamNotifier> MonitorScope::watchMetrics() { return metrics_->watch(); }

std::shared_ptr<ProcessListNotifier> MonitorScope::watchProcesses() {
  const bool fresh = !processes_.current();
  auto list = processes_.watch();
  if (fresh) onProcessState();
  return list;
}

std::shared_ptr<BatteryNotifier> MonitorScope::watchBattery() {
  const bool fresh = !battery_.current();
  auto battery = battery_.watch();
  if (fresh) {
    emit headerChanged();
    emit batteryChanged();
  }
  return battery;
}

BackgroundAppsNotifier& MonitorScope::backgroundAppsNotifier() {
  if (!backgroundApps_) {
    backgroundApps_ = std::make_unique<BackgroundAppsNotifier>(
        *services_.backgroundApps, *services_.feedback, services_.ownPid);
    connect(backgroundApps_.get(), &BackgroundAppsNotifier::stateChanged, this,
            &MonitorScope::backgroundAppsChanged);
  }
  return *backgroundApps_;
}

DiskHealthNotifier& MonitorScope::diskHealthNotifier() {
  if (!diskHealth_) {
    diskHealth_ = std::make_unique<DiskHealthNotifier>(*services_.core);
    connect(diskHealth_.get(), &DiskHealthNotifier::stateChanged, this,
            &MonitorScope::diskHealthChanged);
  }
  return *diskHealth_;
}

GpuNotifier& MonitorScope::gpuNotifier() {
  if (!gpus_) {
    gpus_ = std::make_unique<GpuNotifier>(*services_.gpuSource);
    connect(gpus_.get(), &GpuNotifier::stateChanged, this, &MonitorScope::gpuChanged);
  }
  return *gpus_;
}

void MonitorScope::onProcessState() {
  const ProcessListNotifier* list = processes_.current();
  const ProcessListState state = list ? list->state() : ProcessListState{};
  QList<ProcessRow> rows;
  const QList<ProcessEntry> shown = state.displayList();
  rows.reserve(shown.size());
  for (const ProcessEntry& entry : shown) rows << processRow(entry, state.selectedPid, texts());
  processRows_.setRows(std::move(rows));
  emit processesChanged();
}

void MonitorScope::onExtraReadings() {
  emit overviewChanged();
  emit gpuChanged();
  emit batteryChanged();
  emit diskHealthChanged();
}

MonitorHeaderView MonitorScope::header() const {
  const BatteryNotifier* battery = battery_.current();
  return monitorHeaderView(battery ? battery->state() : BatteryState{}, uptimeSeconds_, exporting_,
                           texts());
}

OverviewView MonitorScope::overview() const {
  return overviewView(metrics_->state(), extra_.state(), texts(), platform());
}

GpuSectionView MonitorScope::gpu() const {
  auto* self = const_cast<MonitorScope*>(this);
  return gpuSectionView(self->gpuNotifier().state(), extra_.state(), texts());
}

ProcessTabView MonitorScope::processes() const {
  const ProcessListNotifier* list = processes_.current();
  const ProcessListState state = list ? list->state() : ProcessListState{};
  return processTabView(state, state.displayList(), platform(), texts());
}

BackgroundAppsView MonitorScope::backgroundApps() const {
  const BackgroundAppsState state =
      backgroundApps_ ? backgroundApps_->state() : BackgroundAppsState{};
  return monitor::backgroundAppsView(state, platform(), texts());
}

BatteryTabView MonitorScope::battery() const {
  const BatteryNotifier* battery = battery_.current();
  return batteryTabView(battery ? battery->state() : BatteryState{}, electrical_, extra_.state(),
                        chargeSamples_, platform(), texts());
}

DiskHealthView MonitorScope::diskHealth() const {
  auto* self = const_cast<MonitorScope*>(this);
  return diskHealthView(self->diskHealthNotifier().state(), extra_.state(), texts());
}

QColor MonitorScope::statusColour(QObject* theme, int status) const {
  const auto* tarvo = qobject_cast<const TarvoThemeObject*>(theme);
  if (!tarvo || status == 0) return QColor(Qt::transparent);
  const BatteryReadingStatus reading =
      status == 2 ? BatteryReadingStatus::Critical : BatteryReadingStatus::Warning;
  return batteryStatusColor(*tarvo, reading).value_or(QColor(Qt::transparent));
}

void MonitorScope::searchProcesses(const QString& text) {
  if (ProcessListNotifier* list = processes_.current()) list->setSearchQuery(text);
}

void MonitorScope::sortProcesses(int field) {
  ProcessListNotifier* list = processes_.current();
  if (!list || field < 0 || field > static_cast<int>(ProcessSortField::pid)) return;
  list->setSortField(static_cast<ProcessSortField>(field));
}

void MonitorScope::tapProcess(qint64 pid) {
  ProcessListNotifier* list = processes_.current();
  if (!list) return;
  if (list->state().selectedPid == pid) {
    list->selectProcess(std::nullopt);
  } else {
    list->selectProcess(pid);
  }
}

void MonitorScope::refreshProcesses() {
  if (ProcessListNotifier* list = processes_.current()) list->refresh();
}

EndProcessDialogView MonitorScope::endProcessDialog(bool force) const {
  const ProcessListNotifier* list = processes_.current();
  const ProcessListState state = list ? list->state() : ProcessListState{};
  return endProcessDialogView(state, state.displayList(), force, platform(), texts());
}

void MonitorScope::endSelectedProcess(bool force) {
  ProcessListNotifier* list = processes_.current();
  if (!list || !list->state().selectedPid) return;
  const qint64 pid = *list->state().selectedPid;
  QFuture<bool> ended = list->killProcess(pid, force);
  const std::weak_ptr<ProcessListNotifier> shown = processes_.watch();
  ended.then(this, [this, pid, shown](bool done) {
    if (done && !shown.expired()) services_.feedback->processTerminated(pid);
  });
}

void MonitorScope::copyPid(qint64 pid) { services_.feedback->copyText(QString::number(pid)); }

void MonitorScope::copyProcessName(qint64 pid) {
  const ProcessListNotifier* list = processes_.current();
  if (!list) return;
  for (const ProcessEntry& entry : list->state().processes) {
    if (entry.pid == pid) {
      services_.feedback->copyText(entry.name);
      return;
    }
  }
}

void MonitorScope::backgroundAppsShown() {
  BackgroundAppsNotifier& apps = backgroundAppsNotifier();
  if (apps.state().apps.isEmpty() && !apps.state().isLoading) apps.refresh();
}

void MonitorScope::refreshBackgroundApps() { backgroundAppsNotifier().refresh(); }

void MonitorScope::quitBackgroundApp(qint64 pid, bool force) {
  BackgroundAppsNotifier& apps = backgroundAppsNotifier();
  for (const BackgroundApp& app : apps.state().apps) {
    if (app.pid == pid) {
      apps.quitApp(app, force);
      return;
    }
  }
}

void MonitorScope::activateBackgroundApp(qint64 pid) { backgroundAppsNotifier().activateApp(pid); }

void MonitorScope::quitAllBackgroundApps() { backgroundAppsNotifier().quitAll(); }

int MonitorScope::backgroundAppColumns(double width) const {
  return monitor::backgroundAppColumns(width);
}

void MonitorScope::batteryTabShown() {
  chargeSamples_ =
      services_.chargeHistory ? services_.chargeHistory->read() : QList<ChargeSample>{};
  emit batteryChanged();
}

MetricsExportInput MonitorScope::exportInput() {
  MetricsExportInput input;
  if (const MetricsStreamNotifier* stream = metrics_->current()) {
    const MetricsStreamState& state = stream->state();
    input.current = state.current;
    input.cpuHistory = state.cpuHistory;
    input.memoryHistory = state.memoryHistory;
    input.uploadHistory = state.uploadHistory;
    input.downloadHistory = state.downloadHistory;
  }
  if (const ProcessListNotifier* list = processes_.current())
    input.processes = list->state().processes;
  input.disks = diskHealthNotifier().state().entries;
  return input;
}

void MonitorScope::exportMetrics() {
  if (exporting_) return;
  exportFlow();
}

LoopTask<> MonitorScope::awaitExportSources(std::shared_ptr<ProcessListNotifier> processes) {
  const QFuture<void> listed = processes->firstListing();
  co_await awaitFuture(listed);
  const QFuture<void> disks = diskHealthNotifier().loaded();
  co_await awaitFuture(disks);
}

LoopTask<> MonitorScope::exportFlow() {
  const std::shared_ptr<bool> alive = alive_;
  exporting_ = true;
  emit headerChanged();
  const std::weak_ptr<MonitorPageSession> page = page_;
  std::optional<QString> path;
  std::optional<QString> failure;
  std::optional<QString> folderFailure;
  try {
    // Let the button show that it works before the file is written.
    co_await yieldToEventLoop();
    if (!*alive) co_return;
    // The process list is held until the file is written, whichever tab is shown.
    const std::shared_ptr<ProcessListNotifier> processes = watchProcesses();
    const QFuture<void> sources = awaitExportSources(processes).future();
    co_await awaitFuture(sources);
    if (!*alive) co_return;
    path = services_.exporter->exportSnapshot(exportInput(), services_.clock());
  } catch (const MetricsFolderError& error) {
    folderFailure = error.folder;
  } catch (...) {
    failure = exceptionText(std::current_exception());
  }
  if (!*alive) co_return;
  exporting_ = false;
  emit headerChanged();
  if (page.expired()) co_return;
  if (path) services_.feedback->metricsExported(*path);
  if (failure) services_.feedback->exportFailed(*failure);
  if (folderFailure) services_.feedback->exportFolderFailed(*folderFailure);
}

std::shared_ptr<MonitorPageSession> MonitorScope::openPage() {
  if (std::shared_ptr<MonitorPageSession> open = page_.lock()) return open;
  auto session = std::make_shared<MonitorPageSession>(*this);
  page_ = session;
  readUptime();
  return session;
}

void MonitorScope::readUptime() {
  try {
    uptimeSeconds_ = saturatedSigned(services_.core->uptimeSeconds());
  } catch (...) {
    uptimeSeconds_.reset();
  }
  emit headerChanged();
}

LoopTask<> MonitorScope::readExtraOnce(std::weak_ptr<MonitorPageSession> session) {
  const std::shared_ptr<bool> alive = alive_;
  try {
    const QFuture<ExtraReadings> answer = services_.extraReader->read();
    const ExtraReadings readings = co_await awaitFuture(answer);
    if (!*alive || session.expired()) co_return;
    extra_.record(readings);
  } catch (...) {
    // Every source's failure is an absent figure already; nothing else can fail here.
  }
}

LoopTask<> MonitorScope::loadElectrical(std::weak_ptr<MonitorPageSession> session) {
  const std::shared_ptr<bool> alive = alive_;
  try {
    const QFuture<std::optional<BatteryElectrical>> answer = services_.batteryReport->load();
    const std::optional<BatteryElectrical> figures = co_await awaitFuture(answer);
    if (!*alive || session.expired()) co_return;
    electrical_ = figures;
    emit batteryChanged();
  } catch (...) {
    // No figures: the card leaves the rows out.
  }
}

MonitorPageSession::MonitorPageSession(MonitorScope& scope)
    : scope_(scope), battery_(scope.watchBattery()), metrics_(scope.watchMetrics()) {
  timer_.setInterval(kExtraIntervalMs);
  connect(&timer_, &QTimer::timeout, this, [this] { scope_.readExtraOnce(scope_.page_); });
  timer_.start();
  uptimeTimer_.setInterval(kUptimeIntervalMs);
  connect(&uptimeTimer_, &QTimer::timeout, this, [this] { scope_.readUptime(); });
  uptimeTimer_.start();
}

void MonitorPageSession::firstFrame() {
  if (std::exchange(firstFrameSeen_, true)) return;
  scope_.readExtraOnce(scope_.page_);
  scope_.loadElectrical(scope_.page_);
}

}  // namespace zt::app::monitor
