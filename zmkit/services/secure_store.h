#pragma once

#include <QSet>
#include <QString>
#include <memory>
#include <optional>

#include "services/secure_store_backend.h"

namespace zt::kit {

// The kit's store for secrets: texts in the desktop keyring under the application's own
// service. Keys that an earlier version kept under the legacy service move over the first
// time they are read; a marker item per key records that the move is settled, so a refused
// prompt is never shown twice. For `singleUseKeys` the legacy copy is deleted once settled
// and a refused prompt is an error instead of being remembered.
class KeychainServiceMigratingStorage {
 public:
  static inline const QString kServiceName = QStringLiteral("Zelmor Tarvo");
  // The service earlier versions used (the storage plug-in's default name).
  static inline const QString kLegacyServiceName = QStringLiteral("secure_storage_service");
  static inline const QString kSettledPrefix = QStringLiteral("zelmor.legacy-keychain-settled.");

  KeychainServiceMigratingStorage(std::shared_ptr<SecureStoreBackend> backend,
                                  QSet<QString> singleUseKeys = {}, QString service = kServiceName,
                                  QString legacyService = kLegacyServiceName);

  StoreOutcome<std::optional<QString>> read(const QString& key);
  std::optional<SecureStoreError> write(const QString& key, const QString& value);
  std::optional<SecureStoreError> remove(const QString& key);
  StoreOutcome<bool> containsKey(const QString& key);

  static bool isUserRefusal(const SecureStoreError& error);
  bool migrates() const { return m_migrates; }

 private:
  bool isSettled(const QString& key);
  void markSettled(const QString& key);
  void deleteLegacyCopy(const QString& key);

  std::shared_ptr<SecureStoreBackend> m_backend;
  QSet<QString> m_singleUse;
  QString m_service;
  QString m_legacy;
  bool m_migrates;
};

}  // namespace zt::kit
