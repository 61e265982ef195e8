#include "features/files/state/disk_map_notifier.h"

#include "core/log/error_text.h"
#include "features/files/models/disk_links.h"
#include "features/files/models/disk_tree.h"

namespace zt::app::files {

namespace {

const QString kTrashSource = QStringLiteral("DiskMap");
const QString kTrashAction = QStringLiteral("Move to Trash from the Disk Map");

// The home Trash ($XDG_DATA_HOME/Trash, ~/.local/share/Trash by default), a volume's
// .Trash-<uid> or shared .Trash, and everything in them: already in a Trash, they cannot
// move into it.
bool inATrash(const QString& path) {
  const QString home = qEnvironmentVariable("HOME");
  const QString dataHome = qEnvironmentVariableIsEmpty("XDG_DATA_HOME")
                               ? home + QStringLiteral("/.local/share")
                               : qEnvironmentVariable("XDG_DATA_HOME");
  const QString homeTrash = dataHome + QStringLiteral("/Trash");
  if (!home.isEmpty() && (path == homeTrash || path.startsWith(homeTrash + QLatin1Char('/')))) {
    return true;
  }
  for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    if (part == QLatin1String(".Trash") || part.startsWith(QLatin1String(".Trash-"))) return true;
  }
  return false;
}

bool canOpen(const DiskNodeData& node) { return node.isDirectory() && !node.children().isEmpty(); }

// The opened folders found again, by path, in a rebuilt tree; cut at the first missing.
QList<DiskNodeData> restack(const DiskNodeData& root, const QList<DiskNodeData>& stack) {
  QList<DiskNodeData> rebuilt;
  const DiskNodeData* current = &root;
  for (const DiskNodeData& entry : stack) {
    const DiskNodeData* found = nullptr;
    for (const DiskNodeData& child : current->children()) {
      if (child.path() == entry.path()) {
        found = &child;
        break;
      }
    }
    if (!found) break;
    rebuilt.append(*found);
    current = &rebuilt.last();
  }
  return rebuilt;
}

}  // namespace

DiskMapNotifier::DiskMapNotifier(FilesCore& core, QString homePath, QObject* parent)
    : QObject(parent), core_(core) {
  state_.path = std::move(homePath);
}

DiskMapNotifier::~DiskMapNotifier() { *alive_ = false; }

void DiskMapNotifier::publish(DiskMapState state) {
  state_ = std::move(state);
  emit stateChanged();
}

void DiskMapNotifier::setPath(const QString& path) {
  DiskMapState next = state_;
  next.path = path;
  publish(std::move(next));
}

QFuture<void> DiskMapNotifier::scan() {
  if (state_.status == DiskMapStatus::scanning) return QtFuture::makeReadyFuture();
  beforeScan_ = state_.status;
  DiskMapState next = state_;
  next.status = DiskMapStatus::scanning;
  next.drillStack.clear();
  publish(std::move(next));
  return scanFlow(state_.path, ++scanGeneration_).future();
}

void DiskMapNotifier::stop() {
  if (state_.status != DiskMapStatus::scanning) return;
  ++scanGeneration_;
  DiskMapState next = state_;
  next.status = beforeScan_ == DiskMapStatus::scanning ? DiskMapStatus::idle : beforeScan_;
  publish(std::move(next));
}

LoopTask<> DiskMapNotifier::scanFlow(QString path, quint64 generation) {
  const std::shared_ptr<bool> alive = alive_;
  std::optional<DiskUsageScanData> scanned;
  QString failure;
  try {
    const QFuture<DiskUsageScanData> scanning = core_.scanDiskUsage(path);
    scanned = co_await awaitFuture(scanning);
  } catch (...) {
    failure = exceptionText(std::current_exception());
  }
  if (!*alive || generation != scanGeneration_) co_return;
  DiskMapState next = state_;
  next.folderFailure.reset();
  if (scanned) next.folderFailure = folderFailureOf(scanned->coverage(), path);
  if (next.folderFailure) {
    next.status = DiskMapStatus::error;
  } else if (scanned) {
    next.status = DiskMapStatus::complete;
    next.rootNode = scanned->root();
    next.coverage = scanned->coverage();
    next.linkedFiles = scanned->linkedFiles();
    next.drillStack.clear();
  } else {
    next.status = DiskMapStatus::error;
    next.errorMessage = failure;
  }
  publish(std::move(next));
}

void DiskMapNotifier::drillInto(const DiskNodeData& node) {
  if (!canOpen(node)) return;
  DiskMapState next = state_;
  next.drillStack.append(node);
  publish(std::move(next));
}

void DiskMapNotifier::drillUp() {
  if (state_.drillStack.isEmpty()) return;
  DiskMapState next = state_;
  next.drillStack.removeLast();
  publish(std::move(next));
}

void DiskMapNotifier::drillToLevel(int index) {
  if (index < 0 || index >= state_.drillStack.size()) return;
  DiskMapState next = state_;
  next.drillStack = state_.drillStack.mid(0, index + 1);
  publish(std::move(next));
}

void DiskMapNotifier::drillToRoot() {
  DiskMapState next = state_;
  next.drillStack.clear();
  publish(std::move(next));
}

void DiskMapNotifier::removeNode(const QString& path) {
  if (!state_.rootNode) return;
  std::optional<DiskTreeAfterMove> after =
      treeAfterMove(*state_.rootNode, state_.linkedFiles, path);
  if (!after || after->root == *state_.rootNode) return;
  DiskMapState next = state_;
  next.drillStack = restack(after->root, state_.drillStack);
  next.rootNode = std::move(after->root);
  next.linkedFiles = std::move(after->linkedFiles);
  publish(std::move(next));
}

std::optional<QString> DiskMapNotifier::trashRefusal(const DiskNodeData& node) const {
  if (isFileBucket(node)) return QStringLiteral("bucket");
  if (state_.rootNode && node.path() == state_.rootNode->path()) {
    return QStringLiteral("scanRoot");
  }
  if (inATrash(node.path())) return QStringLiteral("trash");
  try {
    return core_.deletionRefusal(node.path());
  } catch (...) {
    return QStringLiteral("protected");
  }
}

QFuture<std::optional<QString>> DiskMapNotifier::moveToTrash(const DiskNodeData& node) {
  if (std::optional<QString> refusal = trashRefusal(node)) {
    return QtFuture::makeReadyFuture(refusal);
  }
  return moveFlow(node).future();
}

LoopTask<std::optional<QString>> DiskMapNotifier::moveFlow(DiskNodeData node) {
  const std::shared_ptr<bool> alive = alive_;
  std::optional<QString> failure;
  try {
    const QFuture<CleanResultData> moving =
        core_.moveToTrash({node.path()}, kTrashSource, kTrashAction);
    const CleanResultData result = co_await awaitFuture(moving);
    failure = trashMoveFailure(result);
  } catch (...) {
    failure = exceptionText(std::current_exception());
  }
  if (failure) co_return failure;
  if (*alive) removeNode(node.path());
  co_return std::nullopt;
}

}  // namespace zt::app::files
