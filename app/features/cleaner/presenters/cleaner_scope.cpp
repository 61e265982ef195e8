#include "features/cleaner/presenters/cleaner_scope.h"

#include <QColor>
#include <QJSEngine>

#include "core/providers/app_providers.h"
#include "core/records/activity_notifier.h"
#include "core/records/mission_record_notifier.h"
#include "core/shell/services/scan_cache.h"
#include "features/cleaner/models/junk_glyphs.h"
#include "l10n/localization_scope.h"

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
  scanner_ = std::make_unique<JunkCategoryScanner>(*services_.core, *services_.preferences,
                                                   services_.cloudCaches, services_.devToolCaches);
  results_ = std::make_unique<ScanResultsNotifier>(*services_.preferences, services_.pathExists);
  scan_ = std::make_unique<ScanNotifier>(*services_.core, *scanner_, *results_,
                                         *services_.preferences, *services_.feedback);
  clean_ = std::make_unique<CleanNotifier>(*services_.core, *results_, *scan_, *services_.feedback);
  activeCategory_ = std::make_unique<SelectedCategoryNotifier>();
  downloadFilter_ = std::make_unique<DownloadFilterNotifier>(*results_);
  downloadsOldDays_ = std::make_unique<DownloadsOldDaysNotifier>(*services_.preferences,
                                                                 services_.writeDownloadsOldDays);
  junkTab_ = std::make_unique<JunkTabModel>(JunkTabModel::Sources{
      *scan_, *results_, *clean_, *activeCategory_, *downloadFilter_, *downloadsOldDays_,
      *services_.preferences, services_.writeDeleteToTrash});

  tick_.setInterval(1000);
  connect(&tick_, &QTimer::timeout, this, &CleanerScope::scanningChanged);
  connect(scan_.get(), &ScanNotifier::stateChanged, this, &CleanerScope::onScanState);
  connect(clean_.get(), &CleanNotifier::stateChanged, this, &CleanerScope::cleanChanged);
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
  });
}

CleanerScope::~CleanerScope() = default;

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
  return cleanerHeaderView(scan_->state(), context());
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

QString CleanerScope::stopCleaningLabel(bool stopping) const {
  return cleaner::stopCleaningLabel(stopping, *LocalizationScope::shared().tr());
}

QString CleanerScope::figure(double value, int decimals) const {
  return QLocale(LocalizationScope::shared().localeName())
      .toString(value, 'f', std::max(0, decimals));
}

}  // namespace zt::app::cleaner
