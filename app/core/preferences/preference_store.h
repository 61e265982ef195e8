#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

namespace zt::app {

// The platform key-value store under App's preferences. Keys are given without the store's
// prefix. A value read back may have lost its type (the settings file keeps texts).
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  virtual QVariant value(const QString& key) const = 0;  // invalid when absent
  virtual bool contains(const QString& key) const = 0;
  virtual void setValue(const QString& key, const QVariant& value) = 0;
  virtual void remove(const QString& key) = 0;
};

// QSettings at the location the native host reads too, every key under the shared prefix.
class SettingsPreferenceStore final : public PreferenceStore {
 public:
  QVariant value(const QString& key) const override;
  bool contains(const QString& key) const override;
  void setValue(const QString& key, const QVariant& value) override;
  void remove(const QString& key) override;
};

// A store held in memory, for tests.
class MemoryPreferenceStore final : public PreferenceStore {
 public:
  QVariant value(const QString& key) const override { return values_.value(key); }
  bool contains(const QString& key) const override { return values_.contains(key); }
  void setValue(const QString& key, const QVariant& value) override { values_[key] = value; }
  void remove(const QString& key) override { values_.remove(key); }

 private:
  QMap<QString, QVariant> values_;
};

}  // namespace zt::app
