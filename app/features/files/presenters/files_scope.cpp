#include "features/files/presenters/files_scope.h"

#include <QJSEngine>

#include "core/providers/app_providers.h"
#include "core/shell/services/tarvo_platform.h"
#include "features/files/models/disk_links.h"
#include "features/files/models/disk_tree.h"
#include "features/files/state/files_providers.h"
#include "l10n/localization_scope.h"
#include "shared/utils/formatters.h"
#include "shared/utils/path_text.h"
#include "shared/utils/shown_name.h"

namespace zt::app::files {
namespace {

std::unique_ptr<FilesScope>& sharedSlot() {
  static std::unique_ptr<FilesScope> scope;
  return scope;
}

}  // namespace

FilesServices FilesServices::fromScope(ProviderScope& scope) {
  FilesServices services;
  services.core = &scope.read(filesCoreProvider);
  services.feedback = &scope.read(filesFeedbackProvider);
  services.duplicates = &scope.read(duplicatesProvider);
  services.largeFiles = &scope.read(largeFilesProvider);
  services.shredder = &scope.read(shredderProvider);
  services.diskUtility = &scope.read(diskUtilityProvider);
  services.startFolder = &files::startFolder;
  services.platform = platformName();
  services.shredListing = &zt::app::shredListing;
  return services;
}

FilesScope::FilesScope(FilesServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {
  connect(services_.duplicates, &DuplicatesNotifier::stateChanged, this,
          &FilesScope::duplicatesChanged);
  connect(services_.largeFiles, &LargeFilesNotifier::stateChanged, this,
          &FilesScope::largeFilesChanged);
  connect(services_.shredder, &ShredderNotifier::stateChanged, this, &FilesScope::shredderChanged);
  connect(services_.diskUtility, &DiskUtilityNotifier::stateChanged, this, &FilesScope::changed);
  connect(&LocalizationScope::shared(), &LocalizationScope::languageChanged, this,
          &FilesScope::languageChanged);
  languageChanged();
}

void FilesScope::duplicatesChanged() {
  duplicateRows_.update(services_.duplicates->state(), tr());
  emit changed();
}

void FilesScope::largeFilesChanged() {
  largeFileRows_.update(services_.largeFiles->state(), tr(), services_.platform);
  emit changed();
}

void FilesScope::shredderChanged() {
  shredderRows_.update(services_.shredder->state());
  emit changed();
}

void FilesScope::languageChanged() {
  shredderRows_.update(services_.shredder->state());
  duplicateRows_.update(services_.duplicates->state(), tr(), true);
  largeFileRows_.update(services_.largeFiles->state(), tr(), services_.platform);
  emit changed();
}

FilesScope::~FilesScope() { *alive_ = false; }

FilesScope& FilesScope::shared() {
  std::unique_ptr<FilesScope>& slot = sharedSlot();
  if (!slot) slot = std::make_unique<FilesScope>(FilesServices::fromScope(sharedProviderScope()));
  return *slot;
}

void FilesScope::setShared(std::unique_ptr<FilesScope> scope) { sharedSlot() = std::move(scope); }

FilesScope* FilesScope::create(QQmlEngine*, QJSEngine*) {
  FilesScope* scope = &shared();
  QJSEngine::setObjectOwnership(scope, QJSEngine::CppOwnership);
  return scope;
}

const AppLocalizations& FilesScope::tr() const { return *LocalizationScope::shared().tr(); }

FilesHeaderView FilesScope::header() const { return filesHeaderView(tr()); }

void FilesScope::setSelectedTab(int tab) {
  if (tab == selectedTab_) return;
  selectedTab_ = tab;
  emit selectedTabChanged();
}

void FilesScope::pageClosed() { setSelectedTab(kDiskMapTab); }

// ---- Disk map ----------------------------------------------------------------------

void FilesScope::openDiskMap() {
  if (diskMap_) return;
  diskMap_ = std::make_unique<DiskMapNotifier>(*services_.core, services_.startFolder());
  connect(diskMap_.get(), &DiskMapNotifier::stateChanged, this, &FilesScope::diskMapChanged);
  diskMapChanged();
}

void FilesScope::closeDiskMap() {
  diskMap_.reset();
  hoveredPath_.clear();
  menuNode_.reset();
  treemap_.setNode(std::nullopt, {});
  emit changed();
}

void FilesScope::diskMapChanged() {
  std::optional<DiskNodeData> shown;
  if (diskMap_ && diskMap_->state().status == DiskMapStatus::complete) {
    shown = diskMap_->state().currentNode();
  }
  treemap_.setNode(shown, [](const DiskNodeData& node) {
    return cellName(node, *LocalizationScope::shared().tr());
  });
  emit changed();
}

DiskMapView FilesScope::diskMap() const {
  if (!diskMap_) return diskMapView(DiskMapState{}, tr());
  return diskMapView(diskMap_->state(), tr());
}

void FilesScope::scanDiskMap(const QString& path) {
  if (!diskMap_) return;
  diskMap_->setPath(enteredPathText(path));
  diskMap_->scan();
}

void FilesScope::stopDiskMap() {
  if (diskMap_) diskMap_->stop();
}

std::optional<DiskNodeData> FilesScope::currentChild(const QString& path) const {
  if (!diskMap_) return std::nullopt;
  const std::optional<DiskNodeData> current = diskMap_->state().currentNode();
  if (!current) return std::nullopt;
  for (const DiskNodeData& child : current->children()) {
    if (child.path() == path) return child;
  }
  return std::nullopt;
}

void FilesScope::openCell(const QString& path) {
  if (const std::optional<DiskNodeData> node = currentChild(path)) {
    diskMap_->drillInto(*node);
    hoverCell(QString());
  }
}

void FilesScope::hoverCell(const QString& path) {
  if (path == hoveredPath_) return;
  hoveredPath_ = path;
  emit changed();
}

QString FilesScope::hoverLine() const {
  if (hoveredPath_.isEmpty()) return {};
  const std::optional<DiskNodeData> node = currentChild(hoveredPath_);
  return node ? files::hoverLine(*node, tr()) : QString();
}

void FilesScope::drillUp() {
  if (diskMap_) diskMap_->drillUp();
}

void FilesScope::drillToRoot() {
  if (diskMap_) diskMap_->drillToRoot();
}

void FilesScope::drillToLevel(int index) {
  if (diskMap_) diskMap_->drillToLevel(index);
}

void FilesScope::prepareCellMenu(const QString& path) {
  menuNode_ = currentChild(path);
  if (!menuNode_) return;
  const AppLocalizations& l = tr();
  cellMenu_ =
      diskMapCellMenu(*menuNode_, diskMap_->trashRefusal(*menuNode_), l, services_.platform);
  const QString item = nameInSentence(menuNode_->name()) + QStringLiteral(" (") +
                       formatBytes(saturatedToSigned(menuNode_->size())) + QLatin1Char(')');
  trashQuestion_ = l.files_moveToTrashConfirm(item, services_.platform);
  const KeptByOtherNames kept = keptByOtherNames(diskMap_->state().linkedFiles, *menuNode_);
  trashNote_ = kept.files == 0 ? QString()
                               : l.files_trashKeepsFilesWithOtherNames(
                                     kept.files, formatBytes(saturatedToSigned(kept.bytes)));
  emit changed();
}

QString FilesScope::trashTitle() const { return tr().common_moveToTrash(services_.platform); }

QString FilesScope::trashConfirm() const { return tr().common_moveToTrash(services_.platform); }

QString FilesScope::cancelLabel() const { return tr().common_cancel(); }

void FilesScope::revealCell() {
  if (menuNode_) services_.feedback->reveal(revealPathOf(*menuNode_));
}

void FilesScope::copyCellPath() {
  if (menuNode_ && !isFileBucket(*menuNode_)) services_.feedback->copy(menuNode_->path());
}

void FilesScope::trashCell() {
  if (!menuNode_ || !diskMap_) return;
  const DiskNodeData node = *menuNode_;
  const QString platform = services_.platform;
  FilesFeedback* feedback = services_.feedback;
  const std::shared_ptr<bool> alive = alive_;
  diskMap_->moveToTrash(node).then(
      this, [this, alive, node, platform, feedback](const std::optional<QString>& reason) {
        if (!*alive || !diskMap_) return;
        hoverCell(QString());
        if (!reason) return;
        const QString name = nameInSentence(node.name());
        const QString text = *reason;
        feedback->showError([name, platform, text](const AppLocalizations& l) {
          return l.files_moveToTrashFailed(name, platform, text);
        });
      });
}

// ---- Duplicates --------------------------------------------------------------------

DuplicatesView FilesScope::duplicates() const {
  return duplicatesView(services_.duplicates->state(), tr(), services_.platform);
}

QString FilesScope::duplicatesDeleteTitle() const { return tr().files_dupDeleteTitle(); }

void FilesScope::scanDuplicates(const QString& path) {
  services_.duplicates->setPath(enteredPathText(path));
  services_.duplicates->scan();
}

void FilesScope::setDuplicatesPath(const QString& path) {
  services_.duplicates->setPath(enteredPathText(path));
}

void FilesScope::setDuplicatesMinSize(qint64 bytes) {
  services_.duplicates->setMinSizeBytes(bytes);
}

void FilesScope::setIncludeHidden(bool includeHidden) {
  services_.duplicates->setIncludeHidden(includeHidden);
}

void FilesScope::toggleDuplicate(const QString& path) { services_.duplicates->toggleFile(path); }

void FilesScope::selectGroup(int index) {
  const std::optional<DuplicateScanResultData>& result = services_.duplicates->state().result;
  if (result && index >= 0 && index < result->groups().size()) {
    services_.duplicates->selectAllInGroup(result->groups().at(index));
  }
}

void FilesScope::deselectGroup(int index) {
  const std::optional<DuplicateScanResultData>& result = services_.duplicates->state().result;
  if (result && index >= 0 && index < result->groups().size()) {
    services_.duplicates->deselectAllInGroup(result->groups().at(index));
  }
}

void FilesScope::prepareDuplicatesDelete(int index) {
  const DuplicatesState& state = services_.duplicates->state();
  duplicatesPrepared_.clear();
  if (index < 0) {
    const QStringList selected = state.selectedPaths.paths();
    duplicatesPrepared_ = QSet<QString>(selected.begin(), selected.end());
  } else if (state.result && index < state.result->groups().size()) {
    for (const DuplicateFileData& file : state.result->groups().at(index).files()) {
      if (state.selectedPaths.contains(file.path())) duplicatesPrepared_.insert(file.path());
    }
  }
  const int count = static_cast<int>(duplicatesPrepared_.size());
  duplicatesDeleteBody_ = tr().files_dupDeleteBody(services_.platform, count);
  const int emptied = state.result ? groupsLeftWithoutCopy(*state.result, duplicatesPrepared_) : 0;
  duplicatesEveryCopy_ =
      emptied > 0 ? tr().files_dupDeleteEveryCopy(services_.platform, emptied) : QString();
  emit changed();
}

QSet<QString> FilesScope::duplicatesTargets() const {
  QSet<QString> targets;
  for (const QString& path : duplicatesPrepared_) {
    if (services_.duplicates->state().selectedPaths.contains(path)) targets.insert(path);
  }
  return targets;
}

void FilesScope::deleteDuplicates(bool everyCopy) {
  const DuplicatesState& state = services_.duplicates->state();
  const QSet<QString> targets = duplicatesTargets();
  // Asked again against the result in force: a search may have ended while the user read.
  if (!everyCopy && state.result && groupsLeftWithoutCopy(*state.result, targets) > 0) return;
  const QString platform = services_.platform;
  FilesFeedback* feedback = services_.feedback;
  DuplicatesNotifier* duplicates = services_.duplicates;
  const std::shared_ptr<bool> alive = alive_;
  duplicates->deleteSelected(targets).then(
      this, [alive, platform, feedback, duplicates](TrashMoveResult result) {
        if (!*alive || result != TrashMoveResult::failed) return;
        const QString text = duplicates->state().errorMessage.value_or(QString());
        feedback->showError([platform, text](const AppLocalizations& l) {
          return l.files_moveFilesToTrashFailed(platform, text);
        });
      });
}

// ---- Large files -------------------------------------------------------------------

LargeFilesView FilesScope::largeFiles() const {
  return largeFilesView(services_.largeFiles->state(), tr(), services_.platform);
}

void FilesScope::scanLargeFiles(const QString& path) {
  services_.largeFiles->setPath(enteredPathText(path));
  services_.largeFiles->scan();
}

void FilesScope::setLargeFilesPath(const QString& path) {
  services_.largeFiles->setPath(enteredPathText(path));
}

void FilesScope::setLargeFilesMinSize(qint64 bytes) {
  services_.largeFiles->setMinSizeBytes(bytes);
}

void FilesScope::setLargeFilesKind(int kind) {
  services_.largeFiles->setKind(kind < 0 ? std::nullopt : std::optional<int>(kind));
}

void FilesScope::sortLargeFiles(int column) {
  if (column < 0 || column > static_cast<int>(LargeFileSort::modified)) return;
  services_.largeFiles->setSort(static_cast<LargeFileSort>(column));
}

void FilesScope::revealPath(const QString& path) { services_.feedback->reveal(path); }

void FilesScope::copyPath(const QString& path) { services_.feedback->copy(path); }

void FilesScope::prepareLargeFileDelete(const QString& path) {
  largeFilePath_ = path;
  largeFileName_ = nameInSentence(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
  largeFileQuestion_ = tr().files_moveToTrashConfirm(largeFileName_, services_.platform);
  largeFileNote_.clear();
  for (const LargeFileData& file : services_.largeFiles->state().files()) {
    if (file.path() != path || file.nameCount() < 2) continue;
    largeFileNote_ = tr().files_trashKeepsOtherNames(saturatedToInt(file.nameCount() - 1));
  }
  emit changed();
}

void FilesScope::deleteLargeFile() {
  if (largeFilePath_.isEmpty()) return;
  const QString platform = services_.platform;
  const QString name = largeFileName_;
  FilesFeedback* feedback = services_.feedback;
  LargeFilesNotifier* largeFiles = services_.largeFiles;
  const std::shared_ptr<bool> alive = alive_;
  largeFiles->deleteFile(largeFilePath_)
      .then(this, [alive, platform, name, feedback, largeFiles](TrashMoveResult result) {
        if (!*alive || result != TrashMoveResult::failed) return;
        const QString text = largeFiles->state().errorMessage().value_or(QString());
        feedback->showError([name, platform, text](const AppLocalizations& l) {
          return l.files_moveToTrashFailed(name, platform, text);
        });
      });
}

// ---- Shredder ----------------------------------------------------------------------

ShredderView FilesScope::shredder() const {
  return shredderView(services_.shredder->state(), tr(), services_.platform);
}

void FilesScope::addShredderPaths(const QString& text) {
  QStringList absolute, relative;
  // A relative path would be read against a working folder the user never sees.
  // What is shredded is the name as typed, a backslash in it included.
  for (const QString& typed : enteredPaths(text)) {
    const QString path = pathTextOf(typed);
    (path.startsWith(QLatin1Char('/')) ? absolute : relative).append(path);
  }
  QSet<QString> listed;
  for (const ShredderFile& file : services_.shredder->state().selectedFiles) {
    listed.insert(file.fileKey);
  }
  const ShredBatch batch = sortShredPaths(absolute, services_.shredListing, listed);
  QList<ShredderFile> files;
  for (const ShredBatch::Entry& entry : batch.listable) {
    files.append(ShredderFile::of(entry.path, entry.file.sizeBytes, entry.file.fileKey));
  }
  if (!files.isEmpty()) services_.shredder->addFiles(files);
  const auto refuse = [this](const QStringList& paths, auto message) {
    if (paths.isEmpty()) return;
    const QString joined = paths.join(QStringLiteral(", "));
    services_.feedback->showError(
        [joined, message](const AppLocalizations& l) { return (l.*message)(joined); });
  };
  refuse(relative, &AppLocalizations::files_shredRelativePaths);
  refuse(batch.otherNames, &AppLocalizations::files_shredOtherNames);
  refuse(batch.links, &AppLocalizations::files_shredLinks);
}

void FilesScope::removeShredderFile(const QString& path) { services_.shredder->removeFile(path); }

void FilesScope::clearShredderFiles() { services_.shredder->clearFiles(); }

void FilesScope::setShredderPasses(int passes) { services_.shredder->setPasses(passes); }

void FilesScope::shred() { services_.shredder->shred(); }

void FilesScope::resetShredder() { services_.shredder->reset(); }

// ---- Disk utility ------------------------------------------------------------------

DiskUtilityView FilesScope::diskUtility() const {
  return diskUtilityView(services_.diskUtility->state(), showSystemVolumes_, tr());
}

void FilesScope::openDiskUtility() {
  showSystemVolumes_ = false;
  const DiskUtilityState& state = services_.diskUtility->state();
  if (state.disks.isEmpty() && !state.isLoadingDisks) services_.diskUtility->loadDisks();
  emit changed();
}

void FilesScope::toggleSystemVolumes() {
  showSystemVolumes_ = !showSystemVolumes_;
  emit changed();
}

void FilesScope::refreshDisks() { services_.diskUtility->loadDisks(); }

void FilesScope::selectVolume(const QString& deviceNode) {
  for (const PhysicalDisk& disk : services_.diskUtility->state().disks) {
    for (const Volume& volume : disk.volumes) {
      if (volume.deviceNode == deviceNode) {
        services_.diskUtility->selectVolume(volume);
        return;
      }
    }
  }
}

void FilesScope::mountSelected() {
  const std::optional<Volume>& volume = services_.diskUtility->state().selectedVolume;
  if (volume) services_.diskUtility->mountVolume(volume->deviceNode);
}

void FilesScope::unmountSelected() {
  const std::optional<Volume>& volume = services_.diskUtility->state().selectedVolume;
  if (volume) services_.diskUtility->unmountVolume(volume->deviceNode);
}

void FilesScope::ejectSelected() {
  const std::optional<Volume>& volume = services_.diskUtility->state().selectedVolume;
  if (volume) services_.diskUtility->ejectDisk(volume->deviceNode);
}

void FilesScope::wipeSelected(int level) {
  const std::optional<Volume>& volume = services_.diskUtility->state().selectedVolume;
  if (!volume || level < 0 || level > static_cast<int>(WipeLevel::gutmann)) return;
  services_.diskUtility->wipeFreeSpace(volume->mountPoint.value_or(QStringLiteral("/")),
                                       static_cast<WipeLevel>(level));
}

void FilesScope::resetWipe() { services_.diskUtility->resetWipe(); }

void FilesScope::benchmarkSelected() {
  const std::optional<Volume>& volume = services_.diskUtility->state().selectedVolume;
  if (volume) services_.diskUtility->runBenchmark(volume->mountPoint.value_or(QStringLiteral("/")));
}

void FilesScope::cancelBenchmark() { services_.diskUtility->cancelBenchmark(); }

void FilesScope::resetBenchmark() { services_.diskUtility->resetBenchmark(); }

void FilesScope::clearDiskError() { services_.diskUtility->clearError(); }

}  // namespace zt::app::files
