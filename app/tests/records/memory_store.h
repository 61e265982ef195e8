#pragma once

#include <QMap>

#include "core/theme/key_value_store.h"

namespace zt::app::testing {

// A preference store in memory.
class MemoryStore : public KeyValueStore {
 public:
  std::optional<QString> string(const QString& key) const override {
    if (!values.contains(key)) return std::nullopt;
    return values.value(key);
  }
  void setString(const QString& key, const QString& value) override { values.insert(key, value); }
  void remove(const QString& key) override { values.remove(key); }

  QMap<QString, QString> values;
};

}  // namespace zt::app::testing
