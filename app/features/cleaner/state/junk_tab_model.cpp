#include "features/cleaner/state/junk_tab_model.h"

#include <QTimer>

#include "l10n/app_localizations.h"

namespace zt::app::cleaner {

JunkTabModel::JunkTabModel(Sources sources, CatalogueSource catalogue, QObject* parent)
    : QObject(parent),
      scan_(sources.scan),
      results_(sources.results),
      clean_(sources.clean),
      active_(sources.activeCategory),
      preferences_(sources.preferences),
      writeTrash_(std::move(sources.writeTrash)),
      catalogue_(catalogue ? catalogue : currentCatalogue()),
      categoryList_(
          new JunkCategoryListModel(results_, active_, sources.downloadFilter, catalogue, this)),
      fileDetailPanel_(
          new FileDetailPanelModel(results_, active_, sources.downloadFilter, catalogue, {}, this)),
      downloadFilterBar_(new DownloadFilterBarModel(
          results_, sources.downloadFilter, sources.downloadsOldDays, scan_, catalogue, this)) {
  if (!catalogue) followLanguageChanges(this, [this] { emit changed(); });
  connect(&scan_, &ScanNotifier::stateChanged, this, &JunkTabModel::refresh);
  connect(&results_, &ScanResultsNotifier::stateChanged, this, &JunkTabModel::refresh);
  connect(&clean_, &CleanNotifier::stateChanged, this, &JunkTabModel::refresh);
  connect(&active_, &SelectedCategoryNotifier::stateChanged, this, &JunkTabModel::refresh);
  refresh();
}

QString JunkTabModel::contentViewFor(ScanStatus scan, CleanStatus clean, bool hasResults) {
  if (clean == CleanStatus::complete) return QStringLiteral("summary");
  if ((clean == CleanStatus::cancelled || clean == CleanStatus::error) && !hasResults) {
    return QStringLiteral("summaryCard");
  }
  if (clean == CleanStatus::cleaning) return QStringLiteral("cleaning");
  if (scan == ScanStatus::scanning) return QStringLiteral("scanning");
  if (!hasResults) return QStringLiteral("idle");
  return QStringLiteral("results");
}

std::optional<ScanCategory> JunkTabModel::largestCategory(const ScanResult& result) {
  const CategoryResult* largest = nullptr;
  for (const CategoryResult& entry : result.categories) {
    if (!largest || entry.bytes > largest->bytes) largest = &entry;
  }
  return largest ? std::optional(largest->category) : std::nullopt;
}

bool JunkTabModel::showBanner() const {
  const CleanStatus status = clean_.state().status;
  return (status == CleanStatus::cancelled || status == CleanStatus::error) && hasResults();
}

QString JunkTabModel::bannerTone() const {
  return clean_.state().status == CleanStatus::error ? QStringLiteral("error")
                                                     : QStringLiteral("warning");
}

QString JunkTabModel::bannerText() const {
  const CleanState& state = clean_.state();
  const AppLocalizations& l10n = catalogue_();
  QString text;
  if (state.status == CleanStatus::error) {
    text = state.errorMessage ? l10n.cleaner_cleanFailedDetail(*state.errorMessage)
                              : l10n.cleaner_cleanFailed();
  } else if (state.status == CleanStatus::cancelled) {
    text = stoppedSummaryText(state.summary.value_or(CleanSummary{}), l10n);
  } else {
    return {};
  }
  if (state.summary && state.summary->failedCount > 0) {
    text +=
        QLatin1Char(' ') + l10n.cleanerFailedCount(static_cast<int>(state.summary->failedCount));
  }
  return text;
}

QString JunkTabModel::bannerCloseText() const { return catalogue_().common_close(); }

bool JunkTabModel::showActionBar() const {
  const CleanStatus clean = clean_.state().status;
  return hasResults() && !scan_.scanning() && clean != CleanStatus::cleaning &&
         clean != CleanStatus::complete;
}

QString JunkTabModel::selectedSummaryText() const {
  return catalogue_().cleaner_selectedSummary(static_cast<int>(results_.selectedFileCount()),
                                              formatBytes(results_.selectedBytes()));
}

QString JunkTabModel::scanAgainText() const { return catalogue_().triage_scanAgain(); }

QString JunkTabModel::cleanButtonText() const {
  return catalogue_().cleaner_cleanSize(formatBytes(results_.selectedBytes()));
}

void JunkTabModel::setMoveToTrash(bool toTrash) {
  if (toTrash == moveToTrash_) return;
  moveToTrash_ = toTrash;
  if (writeTrash_) writeTrash_(toTrash);
  emit changed();
}

QString JunkTabModel::moveToTrashText() const {
  return catalogue_().common_moveToTrash(QStringLiteral("macos"));
}

void JunkTabModel::summaryDone() {
  clean_.reset();
  if (!hasResults()) scan_.reset();
}

void JunkTabModel::summaryCardDone() {
  scan_.reset();
  clean_.reset();
}

void JunkTabModel::dismissBanner() { clean_.reset(); }

void JunkTabModel::scanAgain() { scan_.runScan(); }

void JunkTabModel::startClean(bool toTrash) { clean_.cleanSelected(toTrash); }

bool JunkTabModel::autoScanIfDue(bool smartScanHasResult, double smartScanJunkBytes) {
  if (hasResults() || scan_.scanning() || !smartScanHasResult || smartScanJunkBytes <= 0)
    return false;
  scan_.runScan();
  return true;
}

void JunkTabModel::refresh() {
  const QString view = contentViewFor(scan_.state().status, clean_.state().status, hasResults());
  if (contentView_ == QLatin1String("results") && view != contentView_)
    fileDetailPanel_->resetViewState();
  contentView_ = view;
  const bool actionBar = showActionBar();
  // A new action bar reads the stored choice again.
  if (actionBar && !actionBarShown_) moveToTrash_ = preferences_.deleteToTrash();
  actionBarShown_ = actionBar;
  if (contentView_ == QLatin1String("results")) keepActiveCategoryValid();
  emit changed();
}

bool JunkTabModel::activeCategoryOutsideResult() const {
  const std::optional<ScanResult>& result = results_.state().result;
  if (!result) return false;
  const std::optional<ScanCategory> active = active_.state();
  return !active || std::none_of(result->categories.begin(), result->categories.end(),
                                 [&](const CategoryResult& e) { return e.category == *active; });
}

void JunkTabModel::keepActiveCategoryValid() {
  if (correctionPending_ || !activeCategoryOutsideResult()) return;
  correctionPending_ = true;
  // After the current frame, and only if the choice is still outside the result.
  QTimer::singleShot(0, this, [this] {
    correctionPending_ = false;
    if (contentView_ != QLatin1String("results") || !activeCategoryOutsideResult()) return;
    active_.select(largestCategory(*results_.state().result));
  });
}

}  // namespace zt::app::cleaner
