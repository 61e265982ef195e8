#include "app_update/app_update_service.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QThreadPool>

#include "app_update/download_files.h"
#include "app_update/installer_download.h"
#include "app_update/version_comparator.h"

namespace zt::kit {
namespace {

using Json = nlohmann::ordered_json;

const QString kLatestPath = QStringLiteral("/api/public/app/latest");

// A value encoded as an HTML form does: letters, digits and *-._ stay, a space becomes "+".
QString formValue(const QString& value) {
  QByteArray encoded = QUrl::toPercentEncoding(value, "*-._");
  encoded.replace("%20", "+");
  return QString::fromLatin1(encoded);
}

std::optional<QString> standardDownloadsFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

// Runs `work` on the thread pool and hands its answer to `then` on the event loop, unless
// `context` is gone by then.
template <class T>
void inBackground(QObject* context, std::function<T()> work, std::function<void(T)> then) {
  QPointer<QObject> alive(context);
  QThreadPool::globalInstance()->start([alive, work = std::move(work), then = std::move(then)] {
    T answer = work();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [alive, answer = std::move(answer), then] {
          if (alive) then(answer);
        },
        Qt::QueuedConnection);
  });
}

}  // namespace

AppUpdateService::AppUpdateService(UpdateServiceConfig config, UpdateLog log,
                                   ContextFactory context, DownloadsFolder downloads, Clock clock,
                                   QObject* parent)
    : QObject(parent),
      config_(std::move(config)),
      log_(log ? std::move(log) : [](UpdateLogLevel, const QString&, const QString&) {}),
      context_(context ? std::move(context) : &InstallContext::current),
      downloads_(downloads ? std::move(downloads) : &standardDownloadsFolder),
      clock_(clock ? std::move(clock) : [] { return QDateTime::currentDateTime(); }),
      network_(new QNetworkAccessManager(this)) {}

AppUpdateService::~AppUpdateService() { delete active_.data(); }

void AppUpdateService::log(UpdateLogLevel level, const QString& message) const {
  log_(level, message, kUpdateLogTag);
}

template <class T>
void AppUpdateService::answerLater(Done<T> done, UpdateResult<T> result) {
  QMetaObject::invokeMethod(
      this, [done = std::move(done), result = std::move(result)] { done(result); },
      Qt::QueuedConnection);
}

std::pair<QString, int> AppUpdateService::getCurrentVersion() const {
  bool ok = false;
  const int build = config_.package.buildNumber.toInt(&ok, 10);
  return {config_.package.version, ok ? build : 0};
}

QByteArray AppUpdateService::userAgent(const InstallContext& context) const {
  return QStringLiteral("%1/%2 (%3)")
      .arg(config_.productToken, config_.package.version, context.os)
      .toUtf8();
}

QUrl AppUpdateService::latestReleaseUrl(const InstallContext& context,
                                        bool includePreRelease) const {
  QUrl url = config_.baseUrl;
  url.setPath(url.path() + kLatestPath);
  url.setFragment(QString());
  QStringList query{QStringLiteral("platform=") + formValue(context.os)};
  if (context.arch) query << QStringLiteral("arch=") + formValue(*context.arch);
  query << QStringLiteral("currentVersion=") + formValue(config_.package.version)
        << QStringLiteral("application=") + formValue(config_.applicationId);
  if (includePreRelease) query << QStringLiteral("includePreRelease=true");
  url.setQuery(query.join(QLatin1Char('&')), QUrl::StrictMode);
  return url;
}

void AppUpdateService::checkForUpdates(bool includePreRelease,
                                       Done<std::optional<AppVersion>> done) {
  const InstallContext context = context_();
  if (context.updatesManagedBySystem()) {
    log(UpdateLogLevel::info, QStringLiteral("Update check skipped: the system updates this copy"));
    answerLater<std::optional<AppVersion>>(std::move(done), std::optional<AppVersion>());
    return;
  }
  if (disposed_) {
    answerLater<std::optional<AppVersion>>(
        std::move(done), networkError(NetworkFailure{NetworkReason::closed, QString()},
                                      QStringLiteral("Network error: ")));
    return;
  }
  QNetworkRequest request =
      updateRequest(latestReleaseUrl(context, includePreRelease), config_.extraAuthorities);
  request.setRawHeader("Accept", "application/json");
  request.setRawHeader("User-Agent", userAgent(context));
  QNetworkReply* reply = network_->get(request);
  ReplyGuard* guard = ReplyGuard::attach(reply, config_.limits);
  connect(reply, &QNetworkReply::finished, this, [this, reply, guard, done = std::move(done)] {
    reply->deleteLater();
    finishCheck(reply, guard, done);
  });
}

void AppUpdateService::finishCheck(QNetworkReply* reply, ReplyGuard* guard,
                                   const Done<std::optional<AppVersion>>& done) {
  const int status = guard->status();
  if (status == 0) {
    const NetworkFailure failure = guard->failure();
    log(UpdateLogLevel::error,
        QStringLiteral("Network error checking for updates: ") + failure.text());
    done(networkError(failure, QStringLiteral("Network error: ")));
    return;
  }
  if (status == 204) {
    done(std::optional<AppVersion>());
    return;
  }
  if (status != 200) {
    done(AppUpdateException(QStringLiteral("Failed to check for updates: %1").arg(status),
                            update_codes::checkFailed, {QString::number(status)}));
    return;
  }
  try {
    const Json body = Json::parse(reply->readAll().toStdString());
    const AppVersion release = appVersionFromJson(body, clock_());
    if (!VersionComparator::isNewer(release.version, config_.package.version)) {
      done(std::optional<AppVersion>());
      return;
    }
    done(std::optional<AppVersion>(release));
  } catch (const Json::parse_error& error) {
    const QString message = QStringLiteral("Invalid response format: ") + error.what();
    log(UpdateLogLevel::error, message);
    done(AppUpdateException(message, update_codes::parseError));
  } catch (const ReleaseFormatError& error) {
    const QString message = QStringLiteral("Invalid response format: ") + error.what();
    log(UpdateLogLevel::error, message);
    done(AppUpdateException(message, update_codes::parseError));
  } catch (const std::exception& error) {
    done(AppUpdateException::foreign(QString::fromUtf8(error.what())));
  }
}

void AppUpdateService::downloadInstaller(const DownloadInfo& info, const QString& folder,
                                         Progress onProgress, Done<QString> done) {
  if (context_().updatesManagedBySystem()) {
    log(UpdateLogLevel::warning, QStringLiteral("Download refused: the system updates this copy"));
    answerLater<QString>(std::move(done),
                         AppUpdateException(QStringLiteral("The system updates this copy; "
                                                           "nothing is downloaded"),
                                            update_codes::managedBySystem));
    return;
  }
  cancelled_ = false;
  const UpdateResult<QString> name = download_files::safeFileName(info.filename);
  if (!name.ok()) {
    answerLater<QString>(std::move(done), name.failure());
    return;
  }
  if (!download_files::folderIsWritable(folder)) {
    const AppUpdateException failure = AppUpdateException::cannotSaveIn(folder);
    log(UpdateLogLevel::error, failure.message());
    answerLater<QString>(std::move(done), failure);
    return;
  }
  InstallerDownload::Plan plan{info, folder, name.value(), config_.extraAuthorities,
                               config_.limits};
  auto answer = std::make_shared<Done<QString>>(std::move(done));
  auto* job = new InstallerDownload(
      *network_, plan, log_, std::move(onProgress),
      [this, answer](UpdateResult<QString> result) { answerLater<QString>(*answer, result); },
      this);
  active_ = job;
  // A copy saved earlier with the right checksum is answered without a request.
  inBackground<std::optional<QString>>(
      job,
      [folder, name = name.value(), checksum = info.checksum] {
        return download_files::existingCopy(folder, name, checksum);
      },
      [this, job, answer](std::optional<QString> existing) {
        if (cancelled_ || disposed_) {
          job->cancel();
        } else if (existing) {
          log(UpdateLogLevel::info, QStringLiteral("Update already saved: ") + *existing);
          delete job;  // never started: it holds no file
          answerLater<QString>(*answer, *existing);
        } else {
          job->start();
        }
      });
}

void AppUpdateService::cancelDownload() {
  cancelled_ = true;
  if (active_) active_->cancel();
}

bool AppUpdateService::verifyChecksum(const QString& path, const QString& expected) const {
  return download_files::verifyChecksum(path, expected);
}

bool AppUpdateService::folderIsWritable(const QString& path) const {
  return download_files::folderIsWritable(path);
}

bool AppUpdateService::folderExists(const QString& path) const {
  return download_files::folderExists(path);
}

QString AppUpdateService::defaultDownloadFolder() const {
  const std::optional<QString> reported = downloads_();
  if (reported && !reported->isEmpty()) return *reported;
  const QString home = qEnvironmentVariable("HOME");
  return home.isEmpty() ? QStringLiteral("Downloads") : home + QStringLiteral("/Downloads");
}

void AppUpdateService::dispose() {
  disposed_ = true;
  if (active_) active_->cancel();
  network_->clearAccessCache();
}

}  // namespace zt::kit
