#include "features/security/state/quarantine_notifier.h"

#include <QPointer>
#include <algorithm>

#include "core/log/error_text.h"
#include "core/log/log.h"
#include "core/preferences/preference_store.h"
#include "features/security/services/quarantine_store.h"

namespace zt::app::security {

namespace {

const QString kQuarantineTag = QStringLiteral("Quarantine");
const QString kPurgeSince = QStringLiteral("quarantine_purge_since");

QList<QuarantinedFile> without(QList<QuarantinedFile> files, const QString& quarantinePath) {
  files.removeIf([&](const QuarantinedFile& f) { return f.quarantinePath == quarantinePath; });
  return files;
}

QFuture<bool> ready(bool value) { return QtFuture::makeReadyFuture(value); }

}  // namespace

QuarantineNotifier::QuarantineNotifier(QuarantineServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {}

void QuarantineNotifier::publish(QuarantineState state) {
  state_ = std::move(state);
  emit stateChanged();
}

bool QuarantineNotifier::fail(QuarantineFailure failure, const QString& error) {
  QuarantineState next = state_;
  next.isLoading = false;
  next.error = error;
  next.failure = failure;
  publish(std::move(next));
  return false;
}

bool QuarantineNotifier::refuse(const QString& path, const QString& code) {
  Log::warning(QStringLiteral("Refused to quarantine ") + path + QStringLiteral(": ") + code,
               kQuarantineTag);
  QuarantineState next = state_;
  next.isLoading = false;
  next.error = QStringLiteral("Refused (") + code + QStringLiteral("): ") + path;
  next.failure = QuarantineFailure::refused;
  next.refusal = code;
  publish(std::move(next));
  return false;
}

QFuture<bool> QuarantineNotifier::quarantineFile(const QString& path, const QString& threatName,
                                                 int severity) {
  publish(state_.started());
  std::optional<QString> refusal;
  try {
    refusal = services_.refusal(path);
  } catch (...) {
    refusal = QStringLiteral("unavailable");
  }
  if (refusal) return ready(refuse(path, *refusal));
  const QuarantineStore store(services_.folder());
  try {
    if (store.createFolder()) {
      if (const std::optional<QString> reason = services_.restrictToUser(services_.folder())) {
        Log::warning(QStringLiteral("Failed to harden quarantine directory ACL: ") + *reason,
                     kQuarantineTag);
      }
    }
    const QuarantinedFile file = store.quarantine(path, threatName, severity, services_.now());
    if (services_.markQuarantined) services_.markQuarantined(file.quarantinePath, services_.now());
    QuarantineState next = state_;
    next.quarantinedFiles.prepend(file);
    next.isLoading = false;
    publish(std::move(next));
    Log::info(QStringLiteral("Quarantined: ") + path + QStringLiteral(" -> ") + file.quarantinePath,
              kQuarantineTag);
    return ready(true);
  } catch (const QuarantineLink&) {
    return ready(refuse(path, QStringLiteral("link")));
  } catch (const QuarantineMissing& missing) {
    return ready(fail(QuarantineFailure::fileMissing, QString::fromStdString(missing.what())));
  } catch (...) {
    const QString error = exceptionText(std::current_exception());
    Log::error(QStringLiteral("Failed to quarantine file: ") + error, kQuarantineTag);
    return ready(
        fail(QuarantineFailure::quarantine, QStringLiteral("Failed to quarantine: ") + error));
  }
}

QFuture<void> QuarantineNotifier::loadQuarantined() { return load().future(); }

LoopTask<void> QuarantineNotifier::load() {
  publish(state_.started());
  QPointer<QuarantineNotifier> self(this);
  co_await awaitFuture(services_.folderMoved());
  if (!self) co_return;
  try {
    const QuarantineStore store(services_.folder());
    if (!store.folderExists()) {
      // The purge's clock starts with the first look, files or not.
      purgeStart(services_.now());
      QuarantineState next = state_;
      next.quarantinedFiles.clear();
      next.isLoading = false;
      publish(std::move(next));
      co_return;
    }
    QList<QuarantinedFile> files = store.list();
    std::stable_sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
      return a.quarantinedAt > b.quarantinedAt;
    });
    QuarantineState next = state_;
    next.quarantinedFiles = purgeExpired(std::move(files));
    next.isLoading = false;
    publish(std::move(next));
  } catch (...) {
    const QString error = exceptionText(std::current_exception());
    Log::error(QStringLiteral("Failed to load quarantined files: ") + error, kQuarantineTag);
    fail(QuarantineFailure::load, QStringLiteral("Failed to load quarantine: ") + error);
  }
}

std::optional<QDateTime> QuarantineNotifier::purgeStart(const QDateTime& now) {
  if (!services_.preferences) return std::nullopt;
  const QVariant stored = services_.preferences->value(kPurgeSince);
  bool ok = false;
  const qint64 since = stored.toLongLong(&ok);
  if (stored.isValid() && ok) return QDateTime::fromMSecsSinceEpoch(since);
  services_.preferences->setValue(kPurgeSince, now.toMSecsSinceEpoch());
  return now;
}

QList<QuarantinedFile> QuarantineNotifier::purgeExpired(QList<QuarantinedFile> files) {
  const QDateTime now = services_.now();
  int keepDays = 30;
  try {
    keepDays = services_.keepDays();
  } catch (...) {
  }
  const std::optional<QDateTime> since = purgeStart(now);
  if (!since) return files;
  const QuarantineStore store(services_.folder());
  QList<QuarantinedFile> kept;
  for (const QuarantinedFile& file : files) {
    if (!quarantineExpired(file, now, keepDays, since)) {
      kept.append(file);
      continue;
    }
    try {
      store.remove(file.quarantinePath);
      Log::info(QStringLiteral("Deleted after %1 days in quarantine: %2 (from %3)")
                    .arg(keepDays)
                    .arg(file.quarantinePath, file.originalPath),
                kQuarantineTag);
    } catch (...) {
      Log::error(QStringLiteral("Could not delete an expired quarantined file: ") +
                     exceptionText(std::current_exception()),
                 kQuarantineTag);
      kept.append(file);
    }
  }
  return kept;
}

QFuture<bool> QuarantineNotifier::restoreFile(QString quarantinePath, QString originalPath) {
  publish(state_.started());
  try {
    QuarantineStore(services_.folder()).restore(quarantinePath, originalPath);
  } catch (const QuarantineMissing&) {
    return ready(
        fail(QuarantineFailure::fileMissing, QStringLiteral("Quarantined file not found")));
  } catch (const QuarantineOccupied& occupied) {
    const QString error = QString::fromStdString(occupied.what());
    Log::error(QStringLiteral("Failed to restore file: ") + error, kQuarantineTag);
    return ready(fail(QuarantineFailure::occupied, QStringLiteral("Failed to restore: ") + error));
  } catch (...) {
    const QString error = exceptionText(std::current_exception());
    Log::error(QStringLiteral("Failed to restore file: ") + error, kQuarantineTag);
    return ready(fail(QuarantineFailure::restore, QStringLiteral("Failed to restore: ") + error));
  }
  QuarantineState next = state_;
  next.quarantinedFiles = without(next.quarantinedFiles, quarantinePath);
  // The file is back where the scan found it, so a finding there shows again.
  next.ignoredPaths.remove(originalPath);
  next.isLoading = false;
  publish(std::move(next));
  Log::info(QStringLiteral("Restored: ") + quarantinePath + QStringLiteral(" -> ") + originalPath,
            kQuarantineTag);
  return ready(true);
}

QFuture<bool> QuarantineNotifier::deleteQuarantined(QString quarantinePath) {
  publish(state_.started());
  try {
    QuarantineStore(services_.folder()).remove(quarantinePath);
  } catch (...) {
    const QString error = exceptionText(std::current_exception());
    Log::error(QStringLiteral("Failed to delete quarantined file: ") + error, kQuarantineTag);
    return ready(fail(QuarantineFailure::remove, QStringLiteral("Failed to delete: ") + error));
  }
  QuarantineState next = state_;
  next.quarantinedFiles = without(next.quarantinedFiles, quarantinePath);
  next.isLoading = false;
  publish(std::move(next));
  Log::info(QStringLiteral("Permanently deleted quarantined file: ") + quarantinePath,
            kQuarantineTag);
  return ready(true);
}

QFuture<bool> QuarantineNotifier::deleteFile(const QString& path) { return trash(path).future(); }

LoopTask<bool> QuarantineNotifier::trash(QString path) {
  publish(state_.started());
  // A protected place is named by its refusal code before the core is asked to delete, so
  // the reason reads in words, as a refused quarantine's does.
  std::optional<QString> refusal;
  try {
    refusal = services_.refusal(path);
  } catch (...) {
    refusal = QStringLiteral("unavailable");
  }
  if (refusal) {
    Log::warning(
        QStringLiteral("Refused to delete threat file ") + path + QStringLiteral(": ") + *refusal,
        kQuarantineTag);
    QuarantineState next = state_;
    next.isLoading = false;
    next.error = QStringLiteral("Refused (") + *refusal + QStringLiteral("): ") + path;
    next.failure = QuarantineFailure::refused;
    next.refusal = refusal;
    publish(std::move(next));
    co_return false;
  }
  QPointer<QuarantineNotifier> self(this);
  std::optional<QString> reason;
  try {
    const CleanResultData result = co_await awaitFuture(services_.moveToTrash(path));
    if (result.removedCount() == 0) {
      reason = result.failures().isEmpty() ? QStringLiteral("nothing was removed")
                                           : result.failures().first();
    }
  } catch (...) {
    reason = exceptionText(std::current_exception());
  }
  if (!self) co_return !reason;
  if (!reason) {
    QuarantineState next = state_;
    next.isLoading = false;
    publish(std::move(next));
    co_return true;
  }
  Log::warning(
      QStringLiteral("Failed to delete threat file ") + path + QStringLiteral(": ") + *reason,
      kQuarantineTag);
  co_return fail(QuarantineFailure::remove, QStringLiteral("Failed to delete: ") + *reason);
}

void QuarantineNotifier::ignoreThreat(const QString& path) {
  QuarantineState next = state_;
  next.ignoredPaths.insert(path);
  publish(std::move(next));
  Log::info(QStringLiteral("Ignored threat at: ") + path, kQuarantineTag);
}

}  // namespace zt::app::security
