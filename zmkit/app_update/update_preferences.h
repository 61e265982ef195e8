#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

namespace zt::kit {

// The key-value store the update keeps its settings in (the application's preference
// store). A value read back may have lost its type: the settings file keeps texts.
class UpdateStore {
 public:
  virtual ~UpdateStore() = default;
  virtual QVariant value(const QString& key) const = 0;  // invalid when absent
  virtual void setValue(const QString& key, const QVariant& value) = 0;
  virtual void remove(const QString& key) = 0;
};

// The update's settings, one key per operation.
class UpdatePreferences {
 public:
  static inline const QString kAutoCheck = QStringLiteral("app_update_auto_check");
  static inline const QString kDismissedVersion = QStringLiteral("app_update_dismissed_version");
  static inline const QString kIncludePreRelease = QStringLiteral("app_update_include_prerelease");
  static inline const QString kLastCheck = QStringLiteral("app_update_last_check");
  static inline const QString kDownloadFolder = QStringLiteral("app_update_download_folder");
  static inline const QString kDownloadFormat = QStringLiteral("app_update_download_format");
  static inline const QString kLastNotifiedVersion =
      QStringLiteral("zelmor_update_last_notified_version");

  explicit UpdatePreferences(std::shared_ptr<UpdateStore> store) : store_(std::move(store)) {}

  bool readAutoCheck() const;
  void writeAutoCheck(bool enabled);
  std::optional<QString> readSkippedVersion() const;
  // None removes the key.
  void writeSkippedVersion(const std::optional<QString>& version);
  bool readIncludePreRelease() const;
  std::optional<QDateTime> readLastChecked() const;
  void writeLastChecked(const QDateTime& time);
  std::optional<QString> readDownloadFolder() const;
  void writeDownloadFolder(const QString& folder);
  std::optional<QString> readDownloadFormat() const;
  void writeDownloadFormat(const QString& key);
  std::optional<QString> readLastNotifiedVersion() const;
  void writeLastNotifiedVersion(const QString& version);

 private:
  bool readFlag(const QString& key, bool fallback) const;
  std::optional<QString> readText(const QString& key) const;

  std::shared_ptr<UpdateStore> store_;
};

}  // namespace zt::kit
