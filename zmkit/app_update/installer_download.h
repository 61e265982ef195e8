#pragma once

#include <QCryptographicHash>
#include <QFile>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <memory>

#include "app_update/app_update_exception.h"
#include "app_update/app_version.h"
#include "app_update/update_http.h"
#include "app_update/update_log.h"

namespace zt::kit {

// One installer on its way to the chosen folder: streamed into "{name}.part", hashed as it
// arrives, checked against the expected SHA-256 and then given a free name. Every failure
// removes the partial file. It answers once and then deletes itself.
class InstallerDownload : public QObject {
  Q_OBJECT
 public:
  struct Plan {
    DownloadInfo info;
    QString folder;
    QString name;  // the safe file name
    QList<QSslCertificate> extraAuthorities;
    NetworkLimits limits;
  };
  using Progress = std::function<void(double fraction, qint64 received, qint64 total)>;
  using Done = std::function<void(UpdateResult<QString>)>;

  InstallerDownload(QNetworkAccessManager& network, Plan plan, UpdateLog log, Progress progress,
                    Done done, QObject* parent = nullptr);
  ~InstallerDownload() override;

  void start();
  // Ends the download now with DOWNLOAD_CANCELLED.
  void cancel();

  QString partialPath() const;

 private:
  void onHeaders();
  void onData();
  void onFinished();
  bool writeChunk(const QByteArray& chunk);
  void complete();
  void fail(const AppUpdateException& failure);
  void failOnNetwork(const NetworkFailure& failure);
  void discardPartial();
  void finish(UpdateResult<QString> result);
  void deliver(UpdateResult<QString> result);

  QNetworkAccessManager& network_;
  Plan plan_;
  UpdateLog log_;
  Progress progress_;
  Done done_;
  QPointer<QNetworkReply> reply_;
  ReplyGuard* guard_ = nullptr;
  std::unique_ptr<QFile> file_;
  QCryptographicHash hash_{QCryptographicHash::Sha256};
  qint64 received_ = 0;
  qint64 total_ = 0;
  bool finished_ = false;
};

}  // namespace zt::kit
