#include "features/files/state/duplicates_notifier.h"

#include "core/log/error_text.h"

namespace zt::app::files {

namespace {

const QString kDuplicatesSource = QStringLiteral("Duplicates");
const QString kDuplicatesAction = QStringLiteral("Delete duplicates");

PathSelection defaultSelection(const DuplicateScanResultData& result) {
  PathSelection selected;
  for (const DuplicateGroupData& group : result.groups()) {
    for (const DuplicateFileData& file : group.files()) {
      if (!file.keep()) selected.insert(file.path());
    }
  }
  return selected;
}

QSet<QString> pathsOf(const std::optional<DuplicateScanResultData>& result) {
  QSet<QString> paths;
  if (!result) return paths;
  for (const DuplicateGroupData& group : result->groups()) {
    for (const DuplicateFileData& file : group.files()) paths.insert(file.path());
  }
  return paths;
}

}  // namespace

DuplicatesNotifier::DuplicatesNotifier(FilesCore& core, FilesFeedback& feedback, QString homePath,
                                       QObject* parent)
    : QObject(parent), core_(core), feedback_(feedback) {
  state_.path = std::move(homePath);
}

DuplicatesNotifier::~DuplicatesNotifier() { *alive_ = false; }

void DuplicatesNotifier::publish(DuplicatesState state) {
  state_ = std::move(state);
  emit stateChanged();
}

void DuplicatesNotifier::setPath(const QString& path) {
  DuplicatesState next = state_;
  next.path = path;
  publish(std::move(next));
}

void DuplicatesNotifier::setIncludeHidden(bool includeHidden) {
  DuplicatesState next = state_;
  next.includeHidden = includeHidden;
  publish(std::move(next));
}

void DuplicatesNotifier::setMinSizeBytes(qint64 bytes) {
  DuplicatesState next = state_;
  next.minSizeBytes = bytes;
  publish(std::move(next));
}

QFuture<void> DuplicatesNotifier::scan() {
  if (state_.status == DuplicatesStatus::scanning) return QtFuture::makeReadyFuture();
  DuplicatesState next = state_;
  next.status = DuplicatesStatus::scanning;
  next.selectedPaths.clear();
  next.errorMessage.reset();
  next.folderFailure.reset();
  publish(std::move(next));
  return scanFlow().future();
}

LoopTask<> DuplicatesNotifier::scanFlow() {
  const std::shared_ptr<bool> alive = alive_;
  std::optional<DuplicateScanResultData> result;
  QString failure;
  const QString path = state_.path;
  try {
    const QFuture<DuplicateScanResultData> searching =
        core_.findDuplicates(DuplicateScanRequest{path, state_.minSizeBytes, state_.includeHidden});
    result = co_await awaitFuture(searching);
  } catch (...) {
    failure = exceptionText(std::current_exception());
  }
  if (!*alive) co_return;
  DuplicatesState next = state_;
  if (result) next.folderFailure = folderFailureOf(result->coverage(), path);
  if (next.folderFailure) {
    next.status = DuplicatesStatus::error;
  } else if (result) {
    next.status = DuplicatesStatus::complete;
    next.selectedPaths = defaultSelection(*result);
    next.result = std::move(result);
  } else {
    next.status = DuplicatesStatus::error;
    next.errorMessage = failure;
  }
  publish(std::move(next));
}

void DuplicatesNotifier::toggleFile(const QString& path) {
  DuplicatesState next = state_;
  if (!next.selectedPaths.remove(path)) next.selectedPaths.insert(path);
  publish(std::move(next));
}

void DuplicatesNotifier::selectAllInGroup(const DuplicateGroupData& group) {
  DuplicatesState next = state_;
  for (const DuplicateFileData& file : group.files()) {
    if (!file.keep()) next.selectedPaths.insert(file.path());
  }
  publish(std::move(next));
}

void DuplicatesNotifier::deselectAllInGroup(const DuplicateGroupData& group) {
  DuplicatesState next = state_;
  for (const DuplicateFileData& file : group.files()) next.selectedPaths.remove(file.path());
  publish(std::move(next));
}

QFuture<TrashMoveResult> DuplicatesNotifier::deleteSelected(
    std::optional<QSet<QString>> restriction) {
  if (state_.isDeleting) return QtFuture::makeReadyFuture(TrashMoveResult::alreadyInProgress);
  const QStringList before = state_.selectedPaths.paths();
  QStringList targets;
  for (const QString& path : before) {
    if (!restriction || restriction->contains(path)) targets.append(path);
  }
  if (targets.isEmpty()) return QtFuture::makeReadyFuture(TrashMoveResult::nothingToMove);
  DuplicatesState next = state_;
  next.isDeleting = true;
  next.errorMessage.reset();
  publish(std::move(next));
  return deleteFlow(before, targets).future();
}

LoopTask<TrashMoveResult> DuplicatesNotifier::deleteFlow(QStringList before, QStringList targets) {
  const std::shared_ptr<bool> alive = alive_;
  std::optional<CleanResultData> result;
  std::optional<QString> failure;
  try {
    const QFuture<CleanResultData> moving =
        core_.moveToTrash(targets, kDuplicatesSource, kDuplicatesAction);
    result = co_await awaitFuture(moving);
    failure = trashMoveFailure(*result);
  } catch (...) {
    failure = exceptionText(std::current_exception());
  }
  if (!*alive) co_return failure ? TrashMoveResult::failed : TrashMoveResult::moved;
  if (failure) {
    DuplicatesState next = state_;
    next.isDeleting = false;
    next.errorMessage = failure;
    publish(std::move(next));
    co_return TrashMoveResult::failed;
  }
  DuplicatesState next = state_;
  next.isDeleting = false;
  publish(std::move(next));
  feedback_.recordDuplicatesRemoved(result->removedCount(),
                                    saturatedToSigned(result->freedBytes()));
  const QFuture<void> searching = scan();
  co_await awaitFuture(searching);
  if (!*alive) co_return TrashMoveResult::moved;
  const QSet<QString> present = pathsOf(state_.result);
  const QSet<QString> moved(targets.begin(), targets.end());
  DuplicatesState kept = state_;
  kept.selectedPaths.clear();
  for (const QString& path : before) {
    if (!moved.contains(path) && present.contains(path)) kept.selectedPaths.insert(path);
  }
  publish(std::move(kept));
  co_return TrashMoveResult::moved;
}

}  // namespace zt::app::files
