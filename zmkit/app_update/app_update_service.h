#pragma once

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QUrl>
#include <functional>
#include <optional>

#include "app_update/app_update_exception.h"
#include "app_update/app_version.h"
#include "app_update/install_context.h"
#include "app_update/update_http.h"
#include "app_update/update_log.h"

namespace zt::kit {

class InstallerDownload;

// The running copy's version text and build number text, as the package reports them.
struct PackageInfo {
  QString version;
  QString buildNumber;
};

// What the application tells the update service about itself.
struct UpdateServiceConfig {
  QUrl baseUrl;  // the portal, without a trailing path
  QString applicationId = QStringLiteral("ZELMOR_TARVO");
  QString productToken = QStringLiteral("ZelmorTarvo");
  PackageInfo package;
  // Certificate authorities trusted besides the system's (tests' local servers).
  QList<QSslCertificate> extraAuthorities;
  NetworkLimits limits;
};

// Asks the portal for a release newer than the running copy, and downloads its installers.
// Every answer arrives on the event loop, after the call has returned.
class AppUpdateService : public QObject {
  Q_OBJECT
 public:
  using Progress = std::function<void(double fraction, qint64 received, qint64 total)>;
  template <class T>
  using Done = std::function<void(UpdateResult<T>)>;
  using ContextFactory = std::function<InstallContext()>;
  // The user's Downloads folder as the platform reports it; none or empty when unknown.
  using DownloadsFolder = std::function<std::optional<QString>()>;
  using Clock = std::function<QDateTime()>;

  AppUpdateService(UpdateServiceConfig config, UpdateLog log, ContextFactory context = {},
                   DownloadsFolder downloads = {}, Clock clock = {}, QObject* parent = nullptr);
  ~AppUpdateService() override;

  // The newer release, none when there is none or the system updates this copy.
  void checkForUpdates(bool includePreRelease, Done<std::optional<AppVersion>> done);
  // The version text and build number (0 when the number does not parse).
  std::pair<QString, int> getCurrentVersion() const;
  InstallContext installContext() const { return context_(); }

  void downloadInstaller(const DownloadInfo& info, const QString& folder, Progress onProgress,
                         Done<QString> done);
  // Stops the running download at once; it ends with DOWNLOAD_CANCELLED.
  void cancelDownload();
  bool verifyChecksum(const QString& path, const QString& expected) const;
  bool folderIsWritable(const QString& path) const;
  bool folderExists(const QString& path) const;
  QString defaultDownloadFolder() const;
  // Closes the network client; later calls fail as network errors.
  void dispose();

  // The address of the latest-release query.
  QUrl latestReleaseUrl(const InstallContext& context, bool includePreRelease) const;
  QByteArray userAgent(const InstallContext& context) const;

 private:
  void finishCheck(QNetworkReply* reply, ReplyGuard* guard,
                   const Done<std::optional<AppVersion>>& done);
  void log(UpdateLogLevel level, const QString& message) const;
  template <class T>
  void answerLater(Done<T> done, UpdateResult<T> result);

  UpdateServiceConfig config_;
  UpdateLog log_;
  ContextFactory context_;
  DownloadsFolder downloads_;
  Clock clock_;
  QNetworkAccessManager* network_;
  QPointer<InstallerDownload> active_;
  bool cancelled_ = false;
  bool disposed_ = false;
};

}  // namespace zt::kit
