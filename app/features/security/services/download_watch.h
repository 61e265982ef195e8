#pragma once

#include <QByteArray>
#include <QFuture>
#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "features/security/services/folder_events.h"

class QTimer;

namespace zt::app::security {

// Whether a path names a download still being written (by its browser's partial name).
bool isPartialDownload(const QString& path);

// Watches one folder and hands every new or changed file over once it has stopped
// growing: 2 s after its last event, and again 2 s later with the same size. Empty files,
// files above 512 MiB and versions (last-modified times) already handed over are skipped.
// Files are told apart by their names' bytes, so a name that is not UTF-8 is never taken
// for the file whose name is its text with replacement characters.
class DownloadWatch : public QObject {
  Q_OBJECT
 public:
  using OnFile = std::function<QFuture<void>(const QByteArray& path)>;
  static constexpr int kSettleMs = 2000;
  static constexpr qint64 kMaxBytes = 512LL * 1024 * 1024;

  DownloadWatch(QString directory, OnFile onFile, FolderEventSource events,
                int settleMs = kSettleMs, QObject* parent = nullptr);
  ~DownloadWatch() override;

  const QString& directory() const { return directory_; }
  // Begins watching; nothing when already watching or when the folder does not exist.
  void start();
  // Ends watching and drops the pending checks; the versions handed over stay.
  void stop();
  bool isRunning() const { return events_ != nullptr; }

 signals:
  // The change stream failed and the watch stopped.
  void stopped();

 private:
  void seen(const QByteArray& path);
  void settled(const QByteArray& path);
  void confirm(const QByteArray& path, qint64 size);

  QString directory_;
  OnFile onFile_;
  FolderEventSource source_;
  int settleMs_;
  std::unique_ptr<FolderEvents> events_;
  QHash<QByteArray, QTimer*> pending_;
  QHash<QByteArray, qint64> scannedVersions_;
};

}  // namespace zt::app::security
