#include "features/files/state/large_files_notifier.h"

#include "core/log/error_text.h"
#include "core/log/log.h"

namespace zt::app::files {

namespace {

const QString kLargeFilesSource = QStringLiteral("LargeFiles");
const QString kLargeFilesAction = QStringLiteral("Delete large file");

}  // namespace

LargeFilesState::LargeFilesState() : LargeFilesState(Fields{}) {}

LargeFilesState::LargeFilesState(Fields fields) : fields_(std::move(fields)) {
  if (!fields_.files.isEmpty()) {
    visible_ =
        sortedLargeFiles(fields_.files, fields_.sortField, fields_.sortAscending, fields_.kind);
  }
}

LargeFilesNotifier::LargeFilesNotifier(FilesCore& core, QString homePath, QObject* parent)
    : QObject(parent), core_(core) {
  LargeFilesState::Fields fields;
  fields.path = std::move(homePath);
  state_ = LargeFilesState(std::move(fields));
}

LargeFilesNotifier::~LargeFilesNotifier() { *alive_ = false; }

void LargeFilesNotifier::change(const std::function<void(LargeFilesState::Fields&)>& edit) {
  LargeFilesState::Fields fields = state_.fields();
  edit(fields);
  state_ = LargeFilesState(std::move(fields));
  emit stateChanged();
}

void LargeFilesNotifier::setPath(const QString& path) {
  change([&](auto& fields) { fields.path = path; });
}

void LargeFilesNotifier::setMinSizeBytes(qint64 bytes) {
  change([&](auto& fields) { fields.minSizeBytes = bytes; });
}

void LargeFilesNotifier::setKind(std::optional<int> kind) {
  change([&](auto& fields) { fields.kind = kind; });
}

void LargeFilesNotifier::setSort(LargeFileSort field) {
  change([&](auto& fields) {
    if (fields.sortField == field) {
      fields.sortAscending = !fields.sortAscending;
    } else {
      fields.sortField = field;
      fields.sortAscending = false;
    }
  });
}

QFuture<void> LargeFilesNotifier::scan() {
  if (state_.status() == LargeFilesStatus::scanning) return QtFuture::makeReadyFuture();
  change([](auto& fields) {
    fields.status = LargeFilesStatus::scanning;
    fields.files.clear();
    fields.errorMessage.reset();
    fields.folderFailure.reset();
    fields.coverage = {};
  });
  return scanFlow().future();
}

LoopTask<> LargeFilesNotifier::scanFlow() {
  const std::shared_ptr<bool> alive = alive_;
  std::optional<LargeFileScanData> found;
  QString failure;
  const QString path = state_.path();
  try {
    const QFuture<LargeFileScanData> searching = core_.scanLargeFiles(path, state_.minSizeBytes());
    found = co_await awaitFuture(searching);
  } catch (...) {
    failure = exceptionText(std::current_exception());
  }
  if (!*alive) co_return;
  change([&](auto& fields) {
    if (found) fields.folderFailure = folderFailureOf(found->coverage(), path);
    if (fields.folderFailure) {
      fields.status = LargeFilesStatus::error;
    } else if (found) {
      fields.status = LargeFilesStatus::complete;
      fields.files = found->files();
      fields.coverage = found->coverage();
    } else {
      fields.status = LargeFilesStatus::error;
      fields.errorMessage = failure;
    }
  });
}

QFuture<TrashMoveResult> LargeFilesNotifier::deleteFile(const QString& path) {
  if (state_.isDeleting(path)) {
    return QtFuture::makeReadyFuture(TrashMoveResult::alreadyInProgress);
  }
  change([&](auto& fields) {
    fields.deletingPaths.insert(path);
    fields.errorMessage.reset();
  });
  return deleteFlow(path).future();
}

LoopTask<TrashMoveResult> LargeFilesNotifier::deleteFlow(QString path) {
  const std::shared_ptr<bool> alive = alive_;
  std::optional<QString> failure;
  try {
    const QFuture<CleanResultData> moving =
        core_.moveToTrash({path}, kLargeFilesSource, kLargeFilesAction);
    const CleanResultData result = co_await awaitFuture(moving);
    failure = trashMoveFailure(result);
  } catch (...) {
    failure = exceptionText(std::current_exception());
  }
  if (!*alive) co_return failure ? TrashMoveResult::failed : TrashMoveResult::moved;
  if (!failure) {
    change([&](auto& fields) {
      fields.deletingPaths.remove(path);
      fields.files = afterNameMoved(fields.files, path);
    });
    co_return TrashMoveResult::moved;
  }
  Log::warning(QStringLiteral("Failed to delete file ") + path + QStringLiteral(": ") + *failure,
               kLargeFilesSource);
  change([&](auto& fields) {
    fields.deletingPaths.remove(path);
    fields.errorMessage = failure;
  });
  co_return TrashMoveResult::failed;
}

}  // namespace zt::app::files
