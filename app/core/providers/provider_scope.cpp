#include "core/providers/provider_scope.h"

#include <algorithm>

namespace zt::app {

ProviderScope::ProviderScope(QObject* parent) : QObject(parent) {}

ProviderScope::~ProviderScope() { dispose(); }

void* ProviderScope::find(const void* key) const {
  const auto it =
      std::find_if(held_.begin(), held_.end(), [key](const Held& held) { return held.key == key; });
  return it == held_.end() ? nullptr : it->instance.get();
}

void ProviderScope::keep(const void* key, std::shared_ptr<void> instance) {
  held_.push_back(Held{key, std::move(instance)});
}

const ProviderScope::ErasedFactory& ProviderScope::overrideOf(const void* key) const {
  static const ErasedFactory none;
  const auto it = std::find_if(overrides_.begin(), overrides_.end(),
                               [key](const auto& entry) { return entry.first == key; });
  return it == overrides_.end() ? none : it->second;
}

void ProviderScope::setOverride(const void* key, ErasedFactory factory) {
  const auto it = std::find_if(overrides_.begin(), overrides_.end(),
                               [key](const auto& entry) { return entry.first == key; });
  if (it != overrides_.end()) {
    it->second = std::move(factory);
  } else {
    overrides_.emplace_back(key, std::move(factory));
  }
}

void ProviderScope::dispose() {
  if (held_.empty()) return;
  emit disposing();
  // One at a time from the back: an instance's destructor may still read what it was built on.
  while (!held_.empty()) {
    std::shared_ptr<void> last = std::move(held_.back().instance);
    held_.pop_back();
    last.reset();
  }
}

}  // namespace zt::app
