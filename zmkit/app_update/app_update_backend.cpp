#include "app_update/app_update_backend.h"

#include "app_update/app_update_service.h"

namespace zt::kit {

void ServiceUpdateBackend::latest(bool includePreRelease, Done<std::optional<AppVersion>> done) {
  service_->checkForUpdates(includePreRelease, std::move(done));
}

void ServiceUpdateBackend::download(const DownloadInfo& info, const QString& folder,
                                    Progress onProgress, Done<QString> done) {
  service_->downloadInstaller(
      info, folder,
      [onProgress = std::move(onProgress)](double fraction, qint64, qint64) {
        if (onProgress) onProgress(fraction);
      },
      std::move(done));
}

void ServiceUpdateBackend::cancelDownload() { service_->cancelDownload(); }

bool ServiceUpdateBackend::folderIsWritable(const QString& folder) {
  return service_->folderIsWritable(folder);
}

QString ServiceUpdateBackend::defaultFolder() { return service_->defaultDownloadFolder(); }

bool ServiceUpdateBackend::folderExists(const QString& folder) {
  return service_->folderExists(folder);
}

InstallContext ServiceUpdateBackend::installContext() { return service_->installContext(); }

std::pair<QString, int> ServiceUpdateBackend::currentVersion() {
  return service_->getCurrentVersion();
}

}  // namespace zt::kit
