#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "app_update/app_update_exception.h"
#include "app_update/app_version.h"

namespace zt::kit {

enum class UpdateStatus {
  unknown,
  checking,
  upToDate,
  updateAvailable,
  downloading,
  downloaded,
  error
};

// What failed last, which Retry repeats.
enum class UpdateFailure { check, download, folderNotWritable };

// The update state the controller publishes; replaced whole on every change.
struct AppUpdateState {
  UpdateStatus status = UpdateStatus::unknown;
  std::optional<AppVersion> availableUpdate;
  QString currentVersion = QStringLiteral("0.0.0");
  int currentBuildNumber = 0;
  std::optional<QDateTime> lastCheckedAt;
  double downloadProgress = 0.0;
  std::optional<QString> downloadedInstallerPath;
  // The last failure, worded for the screens by updateFailureText.
  std::optional<AppUpdateException> error;
  bool updatesManagedBySystem = false;

  // The fields to change; a clear flag wins over a value given for the same field.
  struct Changes {
    std::optional<UpdateStatus> status = std::nullopt;
    std::optional<AppVersion> availableUpdate = std::nullopt;
    std::optional<QString> currentVersion = std::nullopt;
    std::optional<int> currentBuildNumber = std::nullopt;
    std::optional<QDateTime> lastCheckedAt = std::nullopt;
    std::optional<double> downloadProgress = std::nullopt;
    std::optional<QString> downloadedInstallerPath = std::nullopt;
    std::optional<AppUpdateException> error = std::nullopt;
    std::optional<bool> updatesManagedBySystem = std::nullopt;
    bool clearUpdate = false;
    bool clearDownload = false;
    bool clearError = false;
  };
  AppUpdateState copyWith(const Changes& changes) const;

  bool operator==(const AppUpdateState&) const = default;
};

}  // namespace zt::kit
