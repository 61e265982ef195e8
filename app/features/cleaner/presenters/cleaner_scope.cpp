#include "features/cleaner/presenters/cleaner_scope.h"

#include <QColor>
#include <QJSEngine>

#include "core/preferences/preference_store.h"
#include "core/providers/app_providers.h"
#include "core/records/activity_notifier.h"
#include "core/records/mission_record_notifier.h"
#include "core/shell/services/scan_cache.h"
#include "features/cleaner/models/junk_glyphs.h"
#include "features/cleaner/services/browser_cleanup_service.h"
#include "l10n/localization_scope.h"
#include "shared/utils/formatters.h"

namespace zt::app::cleaner {
namespace {

std::unique_ptr<CleanerScope>& sharedSlot() {
  static std::unique_ptr<CleanerScope> scope;
  return scope;
}

ScanPreset presetAt(int index) {
  return static_cast<ScanPreset>(std::clamp(index, 0, static_cast<int>(ScanPreset::deep)));
}

}  // namespace

CleanerScope::CleanerScope(CleanerServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {
  if (!services_.junk) {
    ownJunk_ = std::make_unique<JunkNotifiers>(
        *services_.core, *services_.preferences, *services_.feedback, services_.cloudCaches,
        services_.devToolCaches, services_.pathExists, services_.openBrowsers);
  }
  junk_ = services_.junk ? services_.junk : ownJunk_.get();
  results_ = &junk_->results();
  scan_ = &junk_->scan();
  clean_ = &junk_->clean();
  activeCategory_ = std::make_unique<SelectedCategoryNotifier>();
  downloadFilter_ = std::make_unique<DownloadFilterNotifier>(*results_);
  downloadsOldDays_ = std::make_unique<DownloadsOldDaysNotifier>(*services_.preferences,
                                                                 services_.writeDownloadsOldDays);
  junkTab_ = std::make_unique<JunkTabModel>(JunkTabModel::Sources{
      *scan_, *results_, *clean_, *activeCategory_, *downloadFilter_, *downloadsOldDays_,
      *services_.preferences, services_.writeDeleteToTrash});
  makeMaintenance();
  makeBrowsers();
  makeProjects();

  tick_.setInterval(1000);
  connect(&tick_, &QTimer::timeout, this, &CleanerScope::scanningChanged);
  connect(scan_, &ScanNotifier::stateChanged, this, &CleanerScope::onScanState);
  connect(clean_, &CleanNotifier::stateChanged, this, &CleanerScope::cleanChanged);
  if (services_.activity) {
    connect(services_.activity, &records::ActivityNotifier::stateChanged, this,
            &CleanerScope::idleChanged);
  }
  if (services_.missionRecord) {
    connect(services_.missionRecord, &records::MissionRecordNotifier::stateChanged, this,
            &CleanerScope::cleanChanged);
  }
  if (services_.scanCache) services_.scanCache->add(this, [this] { scan_->reset(); });
  connect(&LocalizationScope::shared(), &LocalizationScope::languageChanged, this, [this] {
    emit scanChanged();
    emit scanningChanged();
    emit idleChanged();
    emit cleanChanged();
    emit maintenanceTab_->changed();
    emit browsersTab_->changed();
    projectsTab_->refresh();
  });
}

CleanerScope::~CleanerScope() = default;

void CleanerScope::makeMaintenance() {
  if (!services_.maintenanceChannel) {
    services_.maintenanceChannel = std::make_unique<NativeMaintenanceChannel>();
  }
  if (!services_.clock) services_.clock = std::make_unique<SystemAlarmClock>();
  if (!services_.store) {
    ownStore_ = std::make_unique<MemoryPreferenceStore>();
    services_.store = ownStore_.get();
  }
  cleanable_ = std::make_unique<CleanableSizesNotifier>(
      services_.measureCleanable ? services_.measureCleanable : [] { return CleanableSizes(); });
  records::ActivityNotifier* activity = services_.activity;
  maintenance_ = std::make_unique<MaintenanceNotifier>(MaintenanceNotifier::Services{
      *services_.maintenanceChannel, *services_.clock, *services_.store,
      [activity](MaintenanceActionType action, const QDateTime& at) {
        if (activity)
          activity->addActivity(records::ActivityEntry::maintenanceCompleted(action, at));
      },
      [this] { cleanable_->invalidate(); }});
  maintenanceTab_ = std::make_unique<MaintenanceTabModel>(
      *maintenance_, *cleanable_, *services_.clock, services_.platform, [this] {
        ViewContext context = this->context();
        context.now = services_.clock->now();  // the clock the last runs were taken on
        return context;
      });
}

void CleanerScope::makeBrowsers() {
  BrowserCleanNotifier::Services browsers;
  browsers.scanData = services_.scanBrowserData ? services_.scanBrowserData
                                                : [] { return readyFuture(BrowserScanResult()); };
  browsers.processNames =
      services_.processNames ? services_.processNames : [] { return readyFuture(QStringList()); };
  browsers.foldersInUse =
      services_.foldersInUse ? services_.foldersInUse : [] { return QStringList(); };
  browsers.cleanFiles = [this](CleanRequest request) {
    return services_.core->cleanJunkFiles(std::move(request));
  };
  browsers.deleteToTrash = [this] { return services_.preferences->deleteToTrash(); };
  browsers.cleanPaths = &browserCleanPaths;
  browsers_ = std::make_unique<BrowserCleanNotifier>(std::move(browsers));
  browsersTab_ = std::make_unique<BrowsersTabModel>(
      *browsers_, [this] { return services_.preferences->deleteToTrash(); },
      [this] { return context(); });
}

void CleanerScope::makeProjects() {
  ProjectsNotifier::Services projects;
  projects.scan = services_.scanProjects ? services_.scanProjects : &BridgeService::scanProjects;
  projects.cleanFiles = [this](CleanRequest request) {
    return services_.core->cleanJunkFiles(std::move(request));
  };
  projects.newToken = [this] { return services_.core->newScanToken(); };
  projects.cancelToken = [this](quint64 token) { services_.core->cancelScan(token); };
  projects.writeRoots = services_.writeProjectRoots;
  projects.writeIdleDays = services_.writeProjectIdleDays;
  projects.deleteToTrash = [this] { return services_.preferences->deleteToTrash(); };
  projects_ = std::make_unique<ProjectsNotifier>(
      std::move(projects), services_.preferences->projectRoots(), services_.projectIdleDays);
  projectsTab_ = std::make_unique<ProjectsTabModel>(
      *projects_, services_.chooseFolder, [this] { return services_.preferences->deleteToTrash(); },
      [this] { return context(); });
}

void CleanerScope::setCurrentTab(int tab) {
  if (tab == currentTab_) return;
  currentTab_ = tab;
  emit scanChanged();
}

CleanerScope& CleanerScope::shared() {
  auto& slot = sharedSlot();
  if (!slot)
    slot = std::make_unique<CleanerScope>(CleanerServices::fromScope(sharedProviderScope()));
  return *slot;
}

void CleanerScope::setShared(std::unique_ptr<CleanerScope> scope) {
  sharedSlot() = std::move(scope);
}

CleanerScope* CleanerScope::create(QQmlEngine*, QJSEngine*) {
  CleanerScope* scope = &shared();
  QJSEngine::setObjectOwnership(scope, QJSEngine::CppOwnership);
  return scope;
}

ViewContext CleanerScope::context() const {
  const AppLocalizations& l10n = *LocalizationScope::shared().tr();
  return ViewContext{l10n, QLocale(LocalizationScope::shared().localeName()),
                     platformTextArgument(), QDateTime::currentDateTime(), homeForDisplay()};
}

void CleanerScope::onScanState() {
  const bool scanning = scan_->scanning();
  if (scanning && !tick_.isActive()) tick_.start();
  if (!scanning) tick_.stop();
  emit scanChanged();
  emit scanningChanged();
  emit idleChanged();
}

CleanerHeaderView CleanerScope::header() const {
  return cleanerHeaderView(scan_->state(), currentTab_, context());
}

bool CleanerScope::autoScanAfterSmartScan() {
  const std::optional<qint64> junk = junk_->smartScanJunk();
  return junkTab_->autoScanIfDue(junk.has_value(), static_cast<double>(junk.value_or(0)));
}

QColor CleanerScope::accent(bool dark) const { return cleanerAccent(dark); }

JunkIdleView CleanerScope::idle() const {
  const QList<records::ActivityEntry> activity =
      services_.activity ? services_.activity->state() : QList<records::ActivityEntry>{};
  return junkIdleView(scan_->state(), activity, context());
}

JunkScanningView CleanerScope::scanning() const {
  return junkScanningView(scan_->state(), context());
}

JunkCleaningView CleanerScope::cleaning() const {
  return junkCleaningView(clean_->state(), context());
}

JunkSummaryView CleanerScope::summary() const {
  std::optional<records::MissionRecord> record;
  if (services_.missionRecord) record = services_.missionRecord->state();
  return junkSummaryView(clean_->state(), record, context());
}

CleanSummaryCardView CleanerScope::summaryCard() const {
  return cleanSummaryCardView(clean_->state(), context());
}

void CleanerScope::runScan() { scan_->runScan(); }

void CleanerScope::stopScan() { scan_->stop(); }

void CleanerScope::pickPreset(int index) { scan_->setPreset(presetAt(index)); }

void CleanerScope::choosePreset(int index) {
  scan_->setPreset(presetAt(index));
  if (results_->hasResults()) scan_->runScan();
}

bool CleanerScope::prepareClean() {
  const CleanPreview preview = previewClean(results_->state());
  if (preview.empty()) return false;
  confirmation_ = cleanConfirmationView(preview, services_.preferences->deleteToTrash(), context());
  emit confirmationChanged();
  return true;
}

void CleanerScope::confirmClean() { junkTab_->startClean(confirmation_.toTrash); }

void CleanerScope::stopClean() { clean_->cancel(); }

void CleanerScope::openTrash() {
  if (services_.openTrash) services_.openTrash(services_.home ? services_.home() : std::nullopt);
}

int CleanerScope::categoryIcon(const QString& categoryId) const {
  const std::optional<ScanCategory> category = categoryFromIdentifier(categoryId);
  return category ? cleaner::categoryIcon(*category) : 0;
}

int CleanerScope::downloadKindIcon(const QString& kindId) const {
  return cleaner::downloadKindIcon(kindId);
}

QString CleanerScope::figure(double value, int decimals) const {
  return formatDecimal(value, decimals);
}

}  // namespace zt::app::cleaner
