#include "services/secure_store.h"

#include <QDebug>

namespace zt::kit {

namespace {

void log(const QString& message) {
  qDebug().noquote() << QStringLiteral("KeychainServiceMigratingStorage: ") + message;
}

QString quoted(const QString& key) { return QLatin1Char('"') + key + QLatin1Char('"'); }

}  // namespace

KeychainServiceMigratingStorage::KeychainServiceMigratingStorage(
    std::shared_ptr<SecureStoreBackend> backend, QSet<QString> singleUseKeys, QString service,
    QString legacyService)
    : m_backend(std::move(backend)),
      m_singleUse(std::move(singleUseKeys)),
      m_service(std::move(service)),
      m_legacy(std::move(legacyService)),
      m_migrates(!m_service.isEmpty() && m_service != m_legacy) {}

bool KeychainServiceMigratingStorage::isUserRefusal(const SecureStoreError& error) {
  return error.userRefused || error.code == -128 ||
         error.message.contains(QLatin1String("Code: -128,")) ||
         error.message.contains(QLatin1String("Code: -128 "));
}

StoreOutcome<std::optional<QString>> KeychainServiceMigratingStorage::read(const QString& key) {
  auto own = m_backend->read(m_service, key);
  if (!own.ok() || own.value || !m_migrates) return own;
  if (isSettled(key)) return {};

  const auto legacyHas = m_backend->contains(m_legacy, key);
  if (!legacyHas.ok()) {
    log(QStringLiteral("could not look up %1 under %2: %3")
            .arg(quoted(key), m_legacy, legacyHas.error->toString()));
    return {std::nullopt, legacyHas.error};
  }
  if (!legacyHas.value) {
    markSettled(key);
    return {};
  }

  const auto legacy = m_backend->read(m_legacy, key);
  if (!legacy.ok()) {
    if (isUserRefusal(*legacy.error) && !m_singleUse.contains(key)) {
      log(QStringLiteral("%1 under %2 was refused at the prompt; not asking again")
              .arg(quoted(key), m_legacy));
      markSettled(key);
      return {};
    }
    log(QStringLiteral("could not read %1 under %2: %3")
            .arg(quoted(key), m_legacy, legacy.error->toString()));
    return legacy;
  }
  if (!legacy.value) {
    markSettled(key);
    return {};
  }

  if (auto failed = m_backend->write(m_service, key, *legacy.value)) {
    log(QStringLiteral("could not copy %1 to %2: %3")
            .arg(quoted(key), m_service, failed->toString()));
    return legacy;
  }
  const auto back = m_backend->read(m_service, key);
  if (!back.ok()) {
    log(QStringLiteral("could not copy %1 to %2: %3")
            .arg(quoted(key), m_service, back.error->toString()));
    return legacy;
  }
  if (back.value != legacy.value) {
    log(QStringLiteral("%1 did not read back from %2; keeping the old copy")
            .arg(quoted(key), m_service));
    return legacy;
  }
  deleteLegacyCopy(key);
  markSettled(key);
  return legacy;
}

std::optional<SecureStoreError> KeychainServiceMigratingStorage::write(const QString& key,
                                                                       const QString& value) {
  if (auto failed = m_backend->write(m_service, key, value)) return failed;
  if (m_migrates) markSettled(key);
  return std::nullopt;
}

std::optional<SecureStoreError> KeychainServiceMigratingStorage::remove(const QString& key) {
  if (auto failed = m_backend->remove(m_service, key)) return failed;
  if (m_migrates) {
    deleteLegacyCopy(key);
    markSettled(key);
  }
  return std::nullopt;
}

StoreOutcome<bool> KeychainServiceMigratingStorage::containsKey(const QString& key) {
  return m_backend->contains(m_service, key);
}

bool KeychainServiceMigratingStorage::isSettled(const QString& key) {
  const auto found = m_backend->contains(m_service, kSettledPrefix + key);
  if (!found.ok()) {
    log(QStringLiteral("could not look up the settled marker of %1: %2")
            .arg(quoted(key), found.error->toString()));
    return false;
  }
  return found.value;
}

void KeychainServiceMigratingStorage::markSettled(const QString& key) {
  const auto found = m_backend->contains(m_service, kSettledPrefix + key);
  if (found.ok() && found.value) return;
  if (auto failed = m_backend->write(m_service, kSettledPrefix + key, QStringLiteral("1"))) {
    log(QStringLiteral("could not record %1 as settled: %2").arg(quoted(key), failed->toString()));
  }
}

void KeychainServiceMigratingStorage::deleteLegacyCopy(const QString& key) {
  if (!m_singleUse.contains(key)) return;
  if (auto failed = m_backend->remove(m_legacy, key)) {
    log(QStringLiteral("could not delete the old copy of %1: %2")
            .arg(quoted(key), failed->toString()));
  }
}

}  // namespace zt::kit
