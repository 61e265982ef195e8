#include "features/tools/state/shredder_notifier.h"

#include <QPointer>
#include <QSet>

#include "core/log/error_text.h"

namespace zt::app::tools {

qint64 ShredderState::totalBytes() const {
  qint64 total = 0;
  for (const ShredFile& file : files) total += file.sizeBytes;
  return total;
}

ShredderNotifier::ShredderNotifier(ToolsCore& core, ShredListing listing, QObject* parent)
    : QObject(parent), core_(core), listing_(std::move(listing)) {}

void ShredderNotifier::publish(ShredderState state) {
  state_ = std::move(state);
  emit stateChanged();
}

ShredBatch ShredderNotifier::addPaths(const QStringList& paths) {
  QSet<QString> listed;
  for (const ShredFile& file : state_.files) listed.insert(file.fileKey);
  ShredBatch batch = sortShredPaths(paths, listing_, listed);
  if (batch.listable.isEmpty()) return batch;
  ShredderState next = state_;
  for (const ShredBatch::Entry& entry : batch.listable) {
    next.files.append({entry.path, entry.path.mid(entry.path.lastIndexOf(QLatin1Char('/')) + 1),
                       entry.file.sizeBytes, entry.file.fileKey});
  }
  publish(std::move(next));
  return batch;
}

void ShredderNotifier::setPasses(int passes) {
  if (passes != 1 && passes != 3 && passes != 7) return;
  ShredderState next = state_;
  next.passes = passes;
  publish(std::move(next));
}

void ShredderNotifier::removeFile(int index) {
  if (index < 0 || index >= state_.files.size()) return;
  ShredderState next = state_;
  next.files.removeAt(index);
  publish(std::move(next));
}

void ShredderNotifier::clearAll() {
  ShredderState next;
  next.passes = state_.passes;
  publish(std::move(next));
}

void ShredderNotifier::reset() { publish(ShredderState{}); }

QFuture<void> ShredderNotifier::shred() {
  if (state_.files.isEmpty() || state_.shredding) return QtFuture::makeReadyFuture();
  QStringList paths;
  for (const ShredFile& file : state_.files) paths << file.path;
  return run(paths, state_.passes).future();
}

LoopTask<void> ShredderNotifier::run(QStringList paths, int passes) {
  ShredderState started = state_;
  started.shredding = true;
  started.result.reset();
  started.errorText.reset();
  publish(std::move(started));
  QPointer<ShredderNotifier> alive(this);
  try {
    QFuture<ShredResultData> running = core_.shredFiles(paths, static_cast<quint32>(passes));
    const ShredResultData result = co_await awaitFuture(running);
    if (!alive) co_return;
    ShredderState next = state_;
    next.shredding = false;
    next.result = result;
    next.files.clear();
    publish(std::move(next));
  } catch (...) {
    if (!alive) co_return;
    ShredderState next = state_;
    next.shredding = false;
    next.errorText = exceptionText(std::current_exception());
    publish(std::move(next));
  }
}

}  // namespace zt::app::tools
