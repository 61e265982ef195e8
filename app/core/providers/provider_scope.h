#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace zt::app {

class ProviderScope;

// How one shared instance is made. A provider is declared once, as a long-lived object; its
// address is its identity inside a scope.
template <typename T>
struct Provider {
  using Factory = std::function<std::shared_ptr<T>(ProviderScope&)>;
  QString name;
  Factory create;
};

// Owns the application's shared instances for one run: each is made on its first read,
// from the provider's factory or from an override, and lives until the scope is disposed.
// Disposal tears the instances down newest first, so nothing outlives what it was built on.
// Overrides (the start sequence's preference store, fakes in tests) must be set before the
// provider is first read.
class ProviderScope : public QObject {
  Q_OBJECT
 public:
  explicit ProviderScope(QObject* parent = nullptr);
  ~ProviderScope() override;

  template <typename T>
  T& read(const Provider<T>& provider) {
    if (void* existing = find(&provider)) return *static_cast<T*>(existing);
    const auto& factory = overrideOf(&provider);
    std::shared_ptr<T> made =
        factory ? std::static_pointer_cast<T>(factory(*this)) : provider.create(*this);
    if (!made) throw std::logic_error("provider made nothing: " + provider.name.toStdString());
    T* raw = made.get();
    keep(&provider, std::move(made));
    return *raw;
  }

  // Whether the provider has made its instance in this scope.
  template <typename T>
  bool has(const Provider<T>& provider) const {
    return find(&provider) != nullptr;
  }

  template <typename T>
  void overrideWith(const Provider<T>& provider, typename Provider<T>::Factory factory) {
    setOverride(&provider,
                [factory = std::move(factory)](ProviderScope& scope) -> std::shared_ptr<void> {
                  return factory(scope);
                });
  }
  // An override with an instance owned elsewhere, which must outlive the scope.
  template <typename T>
  void overrideWithValue(const Provider<T>& provider, T& instance) {
    overrideWith(provider,
                 [&instance](ProviderScope&) { return std::shared_ptr<T>(&instance, [](T*) {}); });
  }

  // Drops every instance, newest first; the scope can be read again afterwards.
  void dispose();

 signals:
  void disposing();

 private:
  using ErasedFactory = std::function<std::shared_ptr<void>(ProviderScope&)>;
  struct Held {
    const void* key;
    std::shared_ptr<void> instance;
  };

  void* find(const void* key) const;
  void keep(const void* key, std::shared_ptr<void> instance);
  const ErasedFactory& overrideOf(const void* key) const;
  void setOverride(const void* key, ErasedFactory factory);

  std::vector<Held> held_;
  std::vector<std::pair<const void*, ErasedFactory>> overrides_;
};

}  // namespace zt::app
