#pragma once

#include <QString>
#include <optional>

namespace zt::app {

// The small slice of the preference store that the theme settings use: text values by key.
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  virtual std::optional<QString> string(const QString& key) const = 0;
  virtual void setString(const QString& key, const QString& value) = 0;
  virtual void remove(const QString& key) = 0;
};

// The platform key-value store (QSettings of the application).
class SettingsKeyValueStore : public KeyValueStore {
 public:
  std::optional<QString> string(const QString& key) const override;
  void setString(const QString& key, const QString& value) override;
  void remove(const QString& key) override;
};

}  // namespace zt::app
