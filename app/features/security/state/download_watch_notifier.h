#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include "features/security/services/download_watch.h"
#include "zt_bridge/app_records.h"

namespace zt::app::security {

// What the download watch works with: the Downloads folder, its change stream, the scan of
// one file and the notification of a finding with its "Show" action.
struct DownloadWatchServices {
  std::function<std::optional<QString>()> downloadsFolder;
  FolderEventSource events;
  std::function<QFuture<MalwareScanResultData>(const QString& path)> scan;
  // Posts the warning for a flagged file; `show` opens the finding.
  std::function<void(const QString& name, std::function<void()> show)> notifyFlagged;
  // Opens a finding on the security page's Malware tab.
  std::function<void(const QString& path, const MalwareScanResultData& result)> show;
  int settleMs = DownloadWatch::kSettleMs;
};

// Keeps the Downloads watch in step with its preference and scans each settled download;
// a finding raises a warning whose "Show" opens it. `watching` is true only while a watch
// runs with a live change stream.
class DownloadWatchNotifier : public QObject {
  Q_OBJECT
 public:
  explicit DownloadWatchNotifier(DownloadWatchServices services, QObject* parent = nullptr);
  ~DownloadWatchNotifier() override;

  bool watching() const { return watching_; }
  void sync(bool enabled);

 signals:
  void stateChanged();

 private:
  QFuture<void> scan(const QByteArray& path);
  void setWatching(bool watching);

  DownloadWatchServices services_;
  std::unique_ptr<DownloadWatch> watch_;
  bool watching_ = false;
};

}  // namespace zt::app::security
