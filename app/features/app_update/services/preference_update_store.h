#pragma once

#include "app_update/update_preferences.h"
#include "core/preferences/preference_store.h"

namespace zt::app {

// The update's settings in the application's preference store.
class PreferenceUpdateStore final : public kit::UpdateStore {
 public:
  explicit PreferenceUpdateStore(PreferenceStore& store) : store_(store) {}
  QVariant value(const QString& key) const override { return store_.value(key); }
  void setValue(const QString& key, const QVariant& value) override { store_.setValue(key, value); }
  void remove(const QString& key) override { store_.remove(key); }

 private:
  PreferenceStore& store_;
};

}  // namespace zt::app
