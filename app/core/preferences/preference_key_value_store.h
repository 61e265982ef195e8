#pragma once

#include "core/preferences/preference_store.h"
#include "core/theme/key_value_store.h"

namespace zt::app {

// The theme settings' text store over the preference store, so theme and language land
// under the keys the native host reads.
class PreferenceKeyValueStore final : public KeyValueStore {
 public:
  explicit PreferenceKeyValueStore(PreferenceStore& store) : store_(store) {}
  std::optional<QString> string(const QString& key) const override {
    const QVariant value = store_.value(key);
    if (value.metaType().id() != QMetaType::QString) return std::nullopt;
    return value.toString();
  }
  void setString(const QString& key, const QString& value) override { store_.setValue(key, value); }
  void remove(const QString& key) override { store_.remove(key); }

 private:
  PreferenceStore& store_;
};

}  // namespace zt::app
