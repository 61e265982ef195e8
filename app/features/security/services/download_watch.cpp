#include "features/security/services/download_watch.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <array>
#include <optional>

namespace zt::app::security {

bool isPartialDownload(const QString& path) {
  static const std::array<QLatin1String, 5> suffixes{
      QLatin1String(".crdownload"), QLatin1String(".part"), QLatin1String(".download"),
      QLatin1String(".opdownload"), QLatin1String(".partial")};
  const QString name = QFileInfo(path).fileName().toLower();
  for (const QLatin1String& suffix : suffixes) {
    if (name.endsWith(suffix)) return true;
  }
  return false;
}

namespace {

// A regular file (links followed) with its size and last-modified time in milliseconds.
struct FileStatus {
  qint64 size = 0;
  qint64 modifiedMs = 0;
};

std::optional<FileStatus> regularFileAt(const QByteArray& path) {
  struct stat status {};
  if (::stat(path.constData(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return FileStatus{qint64(status.st_size),
                    qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000};
}

}  // namespace

DownloadWatch::DownloadWatch(QString directory, OnFile onFile, FolderEventSource events,
                             int settleMs, QObject* parent)
    : QObject(parent),
      directory_(std::move(directory)),
      onFile_(std::move(onFile)),
      source_(std::move(events)),
      settleMs_(settleMs) {}

DownloadWatch::~DownloadWatch() { stop(); }

void DownloadWatch::start() {
  if (events_ || !QFileInfo(directory_).isDir()) return;
  events_ = source_(directory_);
  if (!events_) return;
  connect(events_.get(), &FolderEvents::changed, this, &DownloadWatch::seen);
  connect(events_.get(), &FolderEvents::failed, this, [this] {
    stop();
    emit stopped();
  });
}

void DownloadWatch::stop() {
  if (events_) {
    events_->disconnect(this);
    events_.release()->deleteLater();
  }
  for (QTimer* timer : std::as_const(pending_)) timer->deleteLater();
  pending_.clear();
}

void DownloadWatch::seen(const QByteArray& path) {
  if (isPartialDownload(QFile::decodeName(path))) return;
  QTimer*& timer = pending_[path];
  if (!timer) {
    timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, path] { settled(path); });
  }
  timer->start(settleMs_);
}

void DownloadWatch::settled(const QByteArray& path) {
  if (QTimer* timer = pending_.take(path)) timer->deleteLater();
  const std::optional<FileStatus> file = regularFileAt(path);
  if (!file || file->size == 0 || file->size > kMaxBytes) return;
  const qint64 size = file->size;
  QPointer<DownloadWatch> self(this);
  QTimer::singleShot(settleMs_, this, [self, path, size] {
    if (self) self->confirm(path, size);
  });
}

void DownloadWatch::confirm(const QByteArray& path, qint64 size) {
  if (!isRunning()) return;
  const std::optional<FileStatus> file = regularFileAt(path);
  if (!file) return;
  if (file->size != size) {
    seen(path);  // still growing: wait for it to settle again
    return;
  }
  const auto known = scannedVersions_.constFind(path);
  if (known != scannedVersions_.constEnd() && *known == file->modifiedMs) return;
  // Recorded before the scan starts, so events during the scan do not scan it twice.
  scannedVersions_.insert(path, file->modifiedMs);
  onFile_(path);
}

}  // namespace zt::app::security
