#include "features/tools/state/encryptor_notifier.h"

#include <QDir>
#include <QPointer>

#include "core/log/log.h"

namespace zt::app::tools {
namespace {

void clearResult(EncryptorState& state) {
  state.originalSize.reset();
  state.resultSize.reset();
  state.durationMs.reset();
  state.resultOutputPath.reset();
}

void clearError(EncryptorState& state) {
  state.error.reset();
  state.errorMessage.reset();
}

template <typename Result>
void takeResult(EncryptorState& state, const Result& result) {
  state.status = EncryptorStatus::done;
  state.originalSize = result.originalSize();
  state.resultSize = result.resultSize();
  state.durationMs = result.durationMs();
  state.resultOutputPath = result.outputPath();
}

}  // namespace

bool EncryptorState::canProcess() const {
  return !password.isEmpty() && outputPath && !outputPath->isEmpty();
}

bool EncryptorState::replacesInput() const {
  if (!filePath || !outputPath || filePath->isEmpty() || outputPath->isEmpty()) return false;
  return QDir::cleanPath(*filePath) == QDir::cleanPath(*outputPath);
}

EncryptorNotifier::EncryptorNotifier(ToolsCore& core, PathExists pathExists, QObject* parent)
    : QObject(parent), core_(core), pathExists_(std::move(pathExists)) {}

void EncryptorNotifier::publish(EncryptorState state) {
  state_ = std::move(state);
  emit stateChanged();
}

void EncryptorNotifier::setMode(EncryptorMode mode) {
  EncryptorState fresh;
  fresh.mode = mode;
  publish(std::move(fresh));
}

void EncryptorNotifier::selectFile(const QString& path) {
  EncryptorState next = state_;
  next.filePath = path;
  next.outputPath = proposedOutputPath(path, next.mode);
  next.status = EncryptorStatus::idle;
  clearResult(next);
  clearError(next);
  publish(std::move(next));
}

void EncryptorNotifier::setOutputPath(const QString& path) {
  EncryptorState next = state_;
  next.outputPath = path;
  publish(std::move(next));
}

void EncryptorNotifier::setPassword(const QString& password) {
  EncryptorState next = state_;
  next.password = password;
  next.passwordStrength = passwordStrength(password);
  publish(std::move(next));
}

void EncryptorNotifier::togglePasswordVisibility() {
  EncryptorState next = state_;
  next.passwordVisible = !next.passwordVisible;
  publish(std::move(next));
}

void EncryptorNotifier::reset() { setMode(state_.mode); }

QFuture<void> EncryptorNotifier::process() { return start(false); }

QFuture<void> EncryptorNotifier::processReplacingInput() { return start(true); }

QFuture<void> EncryptorNotifier::start(bool replaceInput) {
  if (!state_.filePath || state_.filePath->isEmpty() || !state_.canProcess()) {
    return QtFuture::makeReadyFuture();
  }
  return run(state_, replaceInput && state_.replacesInput()).future();
}

// The core itself replaces nothing at the output path but the input it read, and only after
// the whole output is written; anything else there is refused before it starts.
LoopTask<void> EncryptorNotifier::run(EncryptorState request, bool replaceInput) {
  EncryptorState processing = state_;
  processing.status = EncryptorStatus::processing;
  clearResult(processing);
  clearError(processing);
  publish(std::move(processing));
  const QString input = *request.filePath;
  const QString output = *request.outputPath;
  if (!replaceInput && pathExists_(output)) {
    fail(request.mode, EncryptorError::outputExists, output);
    co_return;
  }
  QPointer<EncryptorNotifier> alive(this);
  try {
    if (request.mode == EncryptorMode::encrypt) {
      QFuture<EncryptResultData> running = core_.encryptFile(input, output, request.password);
      const EncryptResultData result = co_await awaitFuture(running);
      if (!alive) co_return;
      EncryptorState next = state_;
      takeResult(next, result);
      publish(std::move(next));
    } else {
      QFuture<DecryptResultData> running = core_.decryptFile(input, output, request.password);
      const DecryptResultData result = co_await awaitFuture(running);
      if (!alive) co_return;
      EncryptorState next = state_;
      takeResult(next, result);
      publish(std::move(next));
    }
  } catch (...) {
    if (!alive) co_return;
    const auto [error, message] = classifyFailure(std::current_exception());
    fail(request.mode, error, message);
  }
}

void EncryptorNotifier::fail(EncryptorMode mode, EncryptorError error, const QString& message) {
  Log::warning(modeName(mode) + QStringLiteral(" failed (") + errorName(error) +
                   QStringLiteral("): ") + message,
               QStringLiteral("Encryptor"));
  EncryptorState next = state_;
  next.status = EncryptorStatus::error;
  next.error = error;
  next.errorMessage = message;
  publish(std::move(next));
}

}  // namespace zt::app::tools
