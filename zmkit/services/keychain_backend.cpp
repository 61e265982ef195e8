#include <qt6keychain/keychain.h>

#include <QEventLoop>

#include "services/secure_store_backend.h"

namespace zt::kit {

namespace {

// Runs a QtKeychain job to its end. Keyring calls answer quickly; the local loop keeps the
// store's contract synchronous for its callers.
void runJob(QKeychain::Job& job) {
  job.setAutoDelete(false);
  job.setInsecureFallback(false);
  QEventLoop loop;
  QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
  job.start();
  loop.exec();
}

SecureStoreError errorOf(const QKeychain::Job& job) {
  return {static_cast<int>(job.error()), job.errorString(),
          job.error() == QKeychain::AccessDeniedByUser};
}

}  // namespace

StoreOutcome<std::optional<QString>> KeychainBackend::read(const QString& service,
                                                           const QString& key) {
  QKeychain::ReadPasswordJob job(service);
  job.setKey(key);
  runJob(job);
  if (job.error() == QKeychain::EntryNotFound) return {std::nullopt, std::nullopt};
  if (job.error() != QKeychain::NoError) return {std::nullopt, errorOf(job)};
  return {job.textData(), std::nullopt};
}

std::optional<SecureStoreError> KeychainBackend::write(const QString& service, const QString& key,
                                                       const QString& value) {
  QKeychain::WritePasswordJob job(service);
  job.setKey(key);
  job.setTextData(value);
  runJob(job);
  if (job.error() != QKeychain::NoError) return errorOf(job);
  return std::nullopt;
}

std::optional<SecureStoreError> KeychainBackend::remove(const QString& service,
                                                        const QString& key) {
  QKeychain::DeletePasswordJob job(service);
  job.setKey(key);
  runJob(job);
  if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound) {
    return errorOf(job);
  }
  return std::nullopt;
}

StoreOutcome<bool> KeychainBackend::contains(const QString& service, const QString& key) {
  const auto outcome = read(service, key);
  if (outcome.error) return {false, outcome.error};
  return {outcome.value.has_value(), std::nullopt};
}

}  // namespace zt::kit
