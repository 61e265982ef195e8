#pragma once

#include <QSet>
#include <QString>
#include <map>
#include <memory>
#include <optional>

namespace zt::kit {

// A failure of the secure store. `userRefused` is set when the user cancelled the unlock or
// access prompt.
struct SecureStoreError {
  int code = 0;
  QString message;
  bool userRefused = false;
  QString toString() const { return QStringLiteral("%1 (code %2)").arg(message).arg(code); }
};

template <typename T>
struct StoreOutcome {
  T value{};
  std::optional<SecureStoreError> error;
  bool ok() const { return !error; }
};

// The system's secret store, addressed by service and key. Implementations never keep a
// plain-text copy: without a keyring every call fails.
class SecureStoreBackend {
 public:
  virtual ~SecureStoreBackend() = default;
  virtual StoreOutcome<std::optional<QString>> read(const QString& service, const QString& key) = 0;
  virtual std::optional<SecureStoreError> write(const QString& service, const QString& key,
                                                const QString& value) = 0;
  virtual std::optional<SecureStoreError> remove(const QString& service, const QString& key) = 0;
  virtual StoreOutcome<bool> contains(const QString& service, const QString& key) = 0;
};

// The desktop keyring (Secret Service) through QtKeychain.
class KeychainBackend : public SecureStoreBackend {
 public:
  StoreOutcome<std::optional<QString>> read(const QString& service, const QString& key) override;
  std::optional<SecureStoreError> write(const QString& service, const QString& key,
                                        const QString& value) override;
  std::optional<SecureStoreError> remove(const QString& service, const QString& key) override;
  StoreOutcome<bool> contains(const QString& service, const QString& key) override;
};

// An in-memory store for tests: failures and refusals can be scripted per (service, key),
// and every call is counted.
class FakeSecureStoreBackend : public SecureStoreBackend {
 public:
  using Slot = std::pair<QString, QString>;
  std::map<Slot, QString> items;
  std::map<Slot, SecureStoreError> readFailures;
  std::map<Slot, SecureStoreError> containsFailures;
  std::map<Slot, SecureStoreError> writeFailures;
  std::map<Slot, QString> writeMangles;        // value stored instead of the one written
  std::optional<SecureStoreError> everything;  // every call fails (no keyring)
  int calls = 0;
  std::map<QString, int> callsPerService;

  StoreOutcome<std::optional<QString>> read(const QString& service, const QString& key) override;
  std::optional<SecureStoreError> write(const QString& service, const QString& key,
                                        const QString& value) override;
  std::optional<SecureStoreError> remove(const QString& service, const QString& key) override;
  StoreOutcome<bool> contains(const QString& service, const QString& key) override;

 private:
  void count(const QString& service);
};

}  // namespace zt::kit
