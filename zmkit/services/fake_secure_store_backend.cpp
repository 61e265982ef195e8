#include "services/secure_store_backend.h"

namespace zt::kit {

void FakeSecureStoreBackend::count(const QString& service) {
  ++calls;
  ++callsPerService[service];
}

StoreOutcome<std::optional<QString>> FakeSecureStoreBackend::read(const QString& service,
                                                                  const QString& key) {
  count(service);
  if (everything) return {std::nullopt, everything};
  if (auto f = readFailures.find({service, key}); f != readFailures.end()) {
    return {std::nullopt, f->second};
  }
  if (auto it = items.find({service, key}); it != items.end()) return {it->second, std::nullopt};
  return {std::nullopt, std::nullopt};
}

std::optional<SecureStoreError> FakeSecureStoreBackend::write(const QString& service,
                                                              const QString& key,
                                                              const QString& value) {
  count(service);
  if (everything) return everything;
  if (auto f = writeFailures.find({service, key}); f != writeFailures.end()) return f->second;
  auto mangled = writeMangles.find({service, key});
  items[{service, key}] = mangled != writeMangles.end() ? mangled->second : value;
  return std::nullopt;
}

std::optional<SecureStoreError> FakeSecureStoreBackend::remove(const QString& service,
                                                               const QString& key) {
  count(service);
  if (everything) return everything;
  items.erase({service, key});
  return std::nullopt;
}

StoreOutcome<bool> FakeSecureStoreBackend::contains(const QString& service, const QString& key) {
  count(service);
  if (everything) return {false, everything};
  if (auto f = containsFailures.find({service, key}); f != containsFailures.end()) {
    return {false, f->second};
  }
  return {items.count({service, key}) > 0, std::nullopt};
}

}  // namespace zt::kit
