#include "features/tools/state/checksum_notifier.h"

#include <QPointer>

#include "core/log/error_text.h"

namespace zt::app::tools {

ChecksumNotifier::ChecksumNotifier(ToolsCore& core, QObject* parent)
    : QObject(parent), core_(core) {}

void ChecksumNotifier::publish(ChecksumState state) {
  state_ = std::move(state);
  emit stateChanged();
}

void ChecksumNotifier::selectFile(const QString& path) {
  ChecksumState fresh;
  fresh.filePath = path;
  publish(std::move(fresh));
}

QFuture<void> ChecksumNotifier::compute() {
  if (!state_.filePath || state_.filePath->isEmpty()) return QtFuture::makeReadyFuture();
  return run(*state_.filePath).future();
}

LoopTask<void> ChecksumNotifier::run(QString path) {
  ChecksumState computing = state_;
  computing.status = ChecksumStatus::computing;
  computing.result.reset();
  computing.compareResult.reset();
  computing.error.reset();
  computing.errorMessage.reset();
  publish(std::move(computing));
  QPointer<ChecksumNotifier> alive(this);
  try {
    QFuture<ChecksumResultData> running = core_.computeFileChecksums(path);
    const ChecksumResultData result = co_await awaitFuture(running);
    if (!alive) co_return;
    ChecksumState next = state_;
    if (result.md5().isEmpty()) {
      next.status = ChecksumStatus::error;
      next.error = ChecksumError::unreadable;
      if (!result.failure().isEmpty()) next.errorMessage = result.failure();
    } else {
      next.status = ChecksumStatus::done;
      next.result = result;
      evaluate(next);
    }
    publish(std::move(next));
  } catch (...) {
    if (!alive) co_return;
    ChecksumState next = state_;
    next.status = ChecksumStatus::error;
    next.error = ChecksumError::failed;
    next.errorMessage = exceptionText(std::current_exception());
    publish(std::move(next));
  }
}

void ChecksumNotifier::setCompareHash(const QString& text) {
  ChecksumState next = state_;
  next.compareHash = normalizeExpectedHash(text);
  next.compareResult.reset();
  evaluate(next);
  publish(std::move(next));
}

void ChecksumNotifier::evaluate(ChecksumState& state) const {
  if (state.compareHash.isEmpty() || !state.result) return;
  state.compareResult = compareHash(state.compareHash, *state.result);
}

void ChecksumNotifier::reset() { publish(ChecksumState{}); }

}  // namespace zt::app::tools
