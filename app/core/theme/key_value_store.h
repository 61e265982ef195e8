#pragma once

#include <QString>
#include <optional>

namespace zt::app {

// The small slice of the preference store that the theme settings use: text values by key.
// The application's one is PreferenceKeyValueStore, over the preference service's store.
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  virtual std::optional<QString> string(const QString& key) const = 0;
  virtual void setString(const QString& key, const QString& value) = 0;
  virtual void remove(const QString& key) = 0;
};

}  // namespace zt::app
