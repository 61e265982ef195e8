#include "features/files/state/shredder_notifier.h"

#include <QSet>
#include <algorithm>

#include "core/log/error_text.h"

namespace zt::app::files {

ShredderFile ShredderFile::of(const QString& path, qint64 sizeBytes, const QString& fileKey) {
  return ShredderFile{path, path.mid(path.lastIndexOf(QLatin1Char('/')) + 1), sizeBytes,
                      fileKey.isEmpty() ? path : fileKey};
}

qint64 ShredderState::totalSizeBytes() const {
  qint64 total = 0;
  for (const ShredderFile& file : selectedFiles) total += file.sizeBytes;
  return total;
}

ShredderNotifier::ShredderNotifier(FilesCore& core, QObject* parent)
    : QObject(parent), core_(core) {}

ShredderNotifier::~ShredderNotifier() { *alive_ = false; }

void ShredderNotifier::publish(ShredderState state) {
  state_ = std::move(state);
  emit stateChanged();
}

void ShredderNotifier::addFiles(const QList<ShredderFile>& files) {
  QSet<QString> listed;
  for (const ShredderFile& file : state_.selectedFiles) listed << file.path << file.fileKey;
  ShredderState next = state_;
  for (const ShredderFile& file : files) {
    if (listed.contains(file.path) || listed.contains(file.fileKey)) continue;
    listed << file.path << file.fileKey;
    next.selectedFiles.append(file);
  }
  publish(std::move(next));
}

void ShredderNotifier::removeFile(const QString& path) {
  ShredderState next = state_;
  next.selectedFiles.removeIf([&](const ShredderFile& file) { return file.path == path; });
  publish(std::move(next));
}

void ShredderNotifier::clearFiles() {
  ShredderState next = state_;
  next.selectedFiles.clear();
  publish(std::move(next));
}

void ShredderNotifier::setPasses(int passes) {
  ShredderState next = state_;
  next.passes = passes;
  publish(std::move(next));
}

void ShredderNotifier::reset() { publish(ShredderState{}); }

QFuture<void> ShredderNotifier::shred() {
  if (state_.status == ShredderStatus::shredding || state_.selectedFiles.isEmpty()) {
    return QtFuture::makeReadyFuture();
  }
  QStringList paths;
  for (const ShredderFile& file : state_.selectedFiles) paths.append(file.path);
  ShredderState next = state_;
  next.status = ShredderStatus::shredding;
  publish(std::move(next));
  return shredFlow(paths, state_.passes).future();
}

LoopTask<> ShredderNotifier::shredFlow(QStringList paths, int passes) {
  const std::shared_ptr<bool> alive = alive_;
  std::optional<ShredResultData> result;
  QString failure;
  try {
    // A negative count would wrap to billions of passes.
    const QFuture<ShredResultData> shredding =
        core_.shredFiles(static_cast<quint32>(std::max(passes, 0)), paths);
    result = co_await awaitFuture(shredding);
  } catch (...) {
    failure = exceptionText(std::current_exception());
  }
  if (!*alive) co_return;
  ShredderState next = state_;
  if (result) {
    next.status = ShredderStatus::complete;
    next.result = std::move(result);
    next.selectedFiles.clear();
  } else {
    next.status = ShredderStatus::error;
    next.errorMessage = failure;
  }
  publish(std::move(next));
}

}  // namespace zt::app::files
