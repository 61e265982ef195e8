#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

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
  // The place the store cannot keep its values in, once that is known; nothing while what is
  // written outlasts the run.
  virtual std::optional<QString> unsavablePlace() const { return std::nullopt; }
  // Called once, when the store first finds that it cannot keep what is written.
  virtual void setUnsavableListener(std::function<void()> listener) { (void)listener; }
};

// QSettings at the location the native host reads too, every key under the shared prefix.
// Opening it tries a write: a settings file that is a folder, or one in a folder that takes
// no writes, makes the store unsavable at once. Values written while it is unsavable are
// kept in memory for the rest of the run, so a choice holds until the application closes.
class SettingsPreferenceStore final : public PreferenceStore {
 public:
  SettingsPreferenceStore();
  QVariant value(const QString& key) const override;
  bool contains(const QString& key) const override;
  void setValue(const QString& key, const QVariant& value) override;
  void remove(const QString& key) override;
  std::optional<QString> unsavablePlace() const override { return unsavable_; }
  void setUnsavableListener(std::function<void()> listener) override;

 private:
  // Keeps a write the file did not take (an invalid value stands for a removal).
  void settle(bool saved, const QString& key, const QVariant& value);

  QMap<QString, QVariant> unsaved_;
  std::optional<QString> unsavable_;
  std::function<void()> listener_;
};

// A store held in memory, for tests; `unsavable` makes it report a place it cannot keep.
class MemoryPreferenceStore final : public PreferenceStore {
 public:
  QVariant value(const QString& key) const override { return values_.value(key); }
  bool contains(const QString& key) const override { return values_.contains(key); }
  void setValue(const QString& key, const QVariant& value) override { values_[key] = value; }
  void remove(const QString& key) override { values_.remove(key); }
  std::optional<QString> unsavablePlace() const override { return unsavable; }

  std::optional<QString> unsavable;

 private:
  QMap<QString, QVariant> values_;
};

}  // namespace zt::app
