#include "app_update/installer_download.h"

#include <QNetworkReply>

#include "app_update/download_files.h"
#include "services/safe_url.h"

namespace zt::kit {
namespace {

constexpr qint64 kReadBuffer = 256 * 1024;

}  // namespace

InstallerDownload::InstallerDownload(QNetworkAccessManager& network, Plan plan, UpdateLog log,
                                     Progress progress, Done done, QObject* parent)
    : QObject(parent),
      network_(network),
      plan_(std::move(plan)),
      log_(std::move(log)),
      progress_(std::move(progress)),
      done_(std::move(done)) {}

InstallerDownload::~InstallerDownload() {
  if (finished_) return;
  finished_ = true;
  if (reply_) reply_->abort();
  discardPartial();
}

QString InstallerDownload::partialPath() const {
  return plan_.folder + QLatin1Char('/') + plan_.name + QStringLiteral(".part");
}

void InstallerDownload::start() {
  const QUrl url(plan_.info.url);
  if (!isSecureOrLoopbackUrl(url)) {
    log_(UpdateLogLevel::error,
         QStringLiteral("Download refused: %1 is not an https address").arg(url.toString()),
         kUpdateLogTag);
    finish(AppUpdateException(QStringLiteral("Download failed: the address is not https"),
                              update_codes::downloadFailed));
    return;
  }
  QNetworkReply* reply = network_.get(updateRequest(url, plan_.extraAuthorities));
  reply_ = reply;
  reply->setReadBufferSize(kReadBuffer);
  guard_ = ReplyGuard::attach(reply, plan_.limits);
  connect(reply, &QNetworkReply::metaDataChanged, this, &InstallerDownload::onHeaders);
  connect(reply, &QNetworkReply::readyRead, this, &InstallerDownload::onData);
  connect(reply, &QNetworkReply::finished, this, &InstallerDownload::onFinished);
}

void InstallerDownload::cancel() {
  if (finished_) return;
  fail(AppUpdateException(QStringLiteral("Download cancelled"), update_codes::downloadCancelled));
}

void InstallerDownload::onHeaders() {
  if (finished_ || file_) return;
  const int status = guard_->status();
  if (status >= 300 && status < 400) return;  // a redirect the guard decides on
  if (status != 200) {
    log_(UpdateLogLevel::error, QStringLiteral("Download failed: %1").arg(status), kUpdateLogTag);
    fail(AppUpdateException(QStringLiteral("Download failed: %1").arg(status),
                            update_codes::downloadFailed, {QString::number(status)}));
    return;
  }
  const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
  total_ = length.isValid() ? length.toLongLong() : plan_.info.fileSize;
  QString error;
  file_ = download_files::createPartialFile(partialPath(), &error);
  if (!file_) {
    const AppUpdateException failure = AppUpdateException::cannotSaveIn(plan_.folder);
    log_(UpdateLogLevel::error, failure.message(), kUpdateLogTag);
    fail(failure);
  }
}

void InstallerDownload::onData() {
  if (finished_ || !file_ || !reply_) return;
  const QByteArray chunk = reply_->readAll();
  if (!chunk.isEmpty() && !writeChunk(chunk)) return;
  if (total_ >= 1 && progress_) {
    progress_(static_cast<double>(received_) / static_cast<double>(total_), received_, total_);
  }
}

bool InstallerDownload::writeChunk(const QByteArray& chunk) {
  if (total_ > 0 && received_ + chunk.size() > total_) {
    failOnNetwork({NetworkReason::tooMuchData, QString::number(total_)});
    return false;
  }
  if (file_->write(chunk) != chunk.size()) {
    failOnNetwork({NetworkReason::system, file_->errorString()});
    return false;
  }
  hash_.addData(chunk);
  received_ += chunk.size();
  return true;
}

void InstallerDownload::onFinished() {
  if (finished_) return;
  const int status = guard_->status();
  if (status != 0 && status != 200) {
    onHeaders();  // reports the status
    return;
  }
  if (reply_->error() != QNetworkReply::NoError || status == 0) {
    failOnNetwork(guard_->failure());
    return;
  }
  onHeaders();  // a body-less answer has had no headers signal
  onData();
  if (!finished_) complete();
}

void InstallerDownload::complete() {
  file_->close();
  const QString& expected = plan_.info.checksum;
  if (!expected.isEmpty() &&
      QString::fromLatin1(hash_.result().toHex()) != download_files::normalizedChecksum(expected)) {
    log_(UpdateLogLevel::error,
         QStringLiteral("Checksum verification failed for: %1").arg(plan_.name), kUpdateLogTag);
    fail(AppUpdateException(QStringLiteral("Checksum verification failed"),
                            update_codes::checksumFailed));
    return;
  }
  if (expected.isEmpty()) {
    log_(UpdateLogLevel::warning,
         QStringLiteral("No checksum for %1: the file is saved unverified").arg(plan_.name),
         kUpdateLogTag);
  }
  UpdateResult<QString> saved =
      download_files::moveToFreeName(partialPath(), plan_.folder, plan_.name);
  if (!saved.ok()) {
    fail(saved.failure());
    return;
  }
  finish(saved.value());
}

void InstallerDownload::failOnNetwork(const NetworkFailure& failure) {
  const QString lead = QStringLiteral("Network error during download: ");
  log_(UpdateLogLevel::error, lead + failure.text(), kUpdateLogTag);
  fail(networkError(failure, lead));
}

void InstallerDownload::fail(const AppUpdateException& failure) {
  if (finished_) return;
  finished_ = true;  // the abort below reports back through onFinished: ignored
  if (reply_ && reply_->isRunning()) reply_->abort();
  discardPartial();
  deliver(failure);
}

void InstallerDownload::discardPartial() {
  if (!file_) return;
  file_->close();
  file_.reset();
  // The file was opened by its descriptor, so it is removed by the name it was made under.
  QFile partial(partialPath());
  if (partial.exists() && !partial.remove()) {
    log_(UpdateLogLevel::warning,
         QStringLiteral("Could not delete partial download %1: %2")
             .arg(partialPath(), partial.errorString()),
         kUpdateLogTag);
  }
}

void InstallerDownload::finish(UpdateResult<QString> result) {
  if (finished_) return;
  finished_ = true;
  deliver(std::move(result));
}

void InstallerDownload::deliver(UpdateResult<QString> result) {
  if (reply_) reply_->deleteLater();
  Done done = std::move(done_);
  deleteLater();
  if (done) done(std::move(result));
}

}  // namespace zt::kit
