#include "features/cleaner/presenters/cleaner_scope.h"

#include <QColor>
#include <QJSEngine>

#include "core/records/activity_notifier.h"
#include "core/records/mission_record_notifier.h"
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
  scan_ = std::make_unique<ScanNotifier>(*services_.core, *scanner_, *results_, *services_.preferences,
                                         *services_.feedback);
  clean_ = std::make_unique<CleanNotifier>(*services_.core, *results_, *scan_, *services_.feedback);
  trashChoice_ = services_.preferences->deleteToTrash();

  tick_.setInterval(1000);
  connect(&tick_, &QTimer::timeout, this, &CleanerScope::scanningChanged);
  connect(scan_.get(), &ScanNotifier::stateChanged, this, &CleanerScope::onScanState);
  connect(results_.get(), &ScanResultsNotifier::stateChanged, this, &CleanerScope::onTabInputs);
  connect(clean_.get(), &CleanNotifier::stateChanged, this, [this] {
    emit cleanChanged();
    onTabInputs();
  });
  if (services_.activity) {
    connect(services_.activity, &records::ActivityNotifier::stateChanged, this, &CleanerScope::idleChanged);
  }
  if (services_.missionRecord) {
    connect(services_.missionRecord, &records::MissionRecordNotifier::stateChanged, this,
            &CleanerScope::cleanChanged);
  }
  connect(&LocalizationScope::shared(), &LocalizationScope::languageChanged, this, [this] {
    emit scanChanged();
    emit scanningChanged();
    emit idleChanged();
    emit cleanChanged();
    emit tabChanged();
  });
  actionBarShown_ = tab().value(QStringLiteral("actionBarVisible")).toBool();
}

CleanerScope::~CleanerScope() = default;

CleanerScope& CleanerScope::shared() {
  auto& slot = sharedSlot();
  if (!slot) slot = std::make_unique<CleanerScope>(CleanerServices::production());
  return *slot;
}

void CleanerScope::setShared(std::unique_ptr<CleanerScope> scope) { sharedSlot() = std::move(scope); }

CleanerScope* CleanerScope::create(QQmlEngine*, QJSEngine*) {
  CleanerScope* scope = &shared();
  QJSEngine::setObjectOwnership(scope, QJSEngine::CppOwnership);
  return scope;
}

ViewContext CleanerScope::context() const {
  const AppLocalizations& l10n = *LocalizationScope::shared().tr();
  return ViewContext{l10n, QLocale(LocalizationScope::shared().localeName()), platformTextArgument(),
                     QDateTime::currentDateTime(), homeForDisplay()};
}

void CleanerScope::onScanState() {
  const bool scanning = scan_->scanning();
  if (scanning && !tick_.isActive()) tick_.start();
  if (!scanning) tick_.stop();
  emit scanChanged();
  emit scanningChanged();
  emit idleChanged();
  onTabInputs();
}

void CleanerScope::onTabInputs() {
  // The move-to-Trash choice is read again whenever the action bar comes back.
  const bool shown = tab().value(QStringLiteral("actionBarVisible")).toBool();
  if (shown && !actionBarShown_) trashChoice_ = services_.preferences->deleteToTrash();
  actionBarShown_ = shown;
  emit tabChanged();
}

QVariantMap CleanerScope::header() const {
  return pageHeaderView(scan_->state(), true, context());
}

QColor CleanerScope::accent(bool dark) const {
  return pageHeaderView(scan_->state(), dark, context()).value(QStringLiteral("accent")).value<QColor>();
}

QVariantMap CleanerScope::tab() const {
  return tabView(scan_->state(), clean_->state(), results_->state(), trashChoice_, context());
}

QVariantMap CleanerScope::idle() const {
  const QList<records::ActivityEntry> activity =
      services_.activity ? services_.activity->state() : QList<records::ActivityEntry>{};
  return idleView(scan_->state(), activity, context());
}

QVariantMap CleanerScope::scanning() const { return scanningView(scan_->state(), context()); }

QVariantMap CleanerScope::cleaning() const { return cleaningView(clean_->state(), context()); }

QVariantMap CleanerScope::summary() const {
  std::optional<records::MissionRecord> record;
  if (services_.missionRecord) record = services_.missionRecord->state();
  return summaryView(clean_->state(), record, context());
}

QVariantMap CleanerScope::summaryCard() const { return summaryCardView(clean_->state(), context()); }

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
  confirmedToTrash_ = services_.preferences->deleteToTrash();
  confirmation_ = confirmationView(preview, confirmedToTrash_, context());
  emit confirmationChanged();
  return true;
}

void CleanerScope::confirmClean() { clean_->cleanSelected(confirmedToTrash_); }

void CleanerScope::stopClean() { clean_->cancel(); }

void CleanerScope::summaryDone() {
  clean_->reset();
  if (!results_->hasResults()) scan_->reset();
}

void CleanerScope::summaryCardDone() {
  scan_->reset();
  clean_->reset();
}

void CleanerScope::dismissBanner() { clean_->reset(); }

void CleanerScope::setTrashChoice(bool toTrash) {
  trashChoice_ = toTrash;
  if (services_.writeDeleteToTrash) services_.writeDeleteToTrash(toTrash);
  emit tabChanged();
}

void CleanerScope::openTrash() {
  if (services_.openTrash) services_.openTrash(services_.home ? services_.home() : std::nullopt);
}

void CleanerScope::selectAll() { results_->selectAll(); }

void CleanerScope::deselectAll() { results_->deselectAll(); }

QString CleanerScope::stopCleaningLabel(bool stopping) const {
  const QVariantMap view = cleaning();
  return view.value(stopping ? QStringLiteral("stoppingLabel") : QStringLiteral("stopLabel")).toString();
}

QString CleanerScope::figure(double value, int decimals) const {
  return QLocale(LocalizationScope::shared().localeName()).toString(value, 'f', std::max(0, decimals));
}

}  // namespace zt::app::cleaner
