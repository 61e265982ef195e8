#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "app_update/app_update_exception.h"
#include "app_update/app_version.h"
#include "app_update/install_context.h"

namespace zt::kit {

class AppUpdateService;

// Everything the update controller asks of the outside world; the seam that tests replace.
class AppUpdateServiceBackend {
 public:
  template <class T>
  using Done = std::function<void(UpdateResult<T>)>;
  using Progress = std::function<void(double fraction)>;

  virtual ~AppUpdateServiceBackend() = default;
  virtual void latest(bool includePreRelease, Done<std::optional<AppVersion>> done) = 0;
  virtual void download(const DownloadInfo& info, const QString& folder, Progress onProgress,
                        Done<QString> done) = 0;
  virtual void cancelDownload() = 0;
  virtual bool folderIsWritable(const QString& folder) = 0;
  virtual QString defaultFolder() = 0;
  virtual bool folderExists(const QString& folder) = 0;
  virtual InstallContext installContext() = 0;
  // The version text and build number of the running copy.
  virtual std::pair<QString, int> currentVersion() = 0;
};

// The backend over the real service, forwarding one to one.
class ServiceUpdateBackend final : public AppUpdateServiceBackend {
 public:
  explicit ServiceUpdateBackend(std::shared_ptr<AppUpdateService> service)
      : service_(std::move(service)) {}

  void latest(bool includePreRelease, Done<std::optional<AppVersion>> done) override;
  void download(const DownloadInfo& info, const QString& folder, Progress onProgress,
                Done<QString> done) override;
  void cancelDownload() override;
  bool folderIsWritable(const QString& folder) override;
  QString defaultFolder() override;
  bool folderExists(const QString& folder) override;
  InstallContext installContext() override;
  std::pair<QString, int> currentVersion() override;

 private:
  std::shared_ptr<AppUpdateService> service_;
};

// What the download dialog starts from: the installers that suit this copy, the one to
// preselect and the folder to save in.
struct DownloadChoice {
  QList<DownloadInfo> downloads;
  std::optional<QString> defaultKey;
  QString folder;
};

}  // namespace zt::kit
