#include "features/security/state/download_watch_notifier.h"

#include <QFileInfo>
#include <QPointer>

#include "bridge/utf8.h"
#include "core/log/error_text.h"
#include "core/log/log.h"
#include "shared/utils/loop_task.h"

namespace zt::app::security {

namespace {

const QString kTag = QStringLiteral("Security");

// What one download is scanned as and shown as. A name that is not UTF-8 has no text that
// names it (its text with replacement characters could be another file's): its folder is
// scanned and only the finding for its own bytes is kept, under the escaped text the scan
// gives it, which nothing acts on.
struct DownloadTarget {
  QString scanned;
  QString shown;
  bool exact = true;
};

DownloadTarget targetOf(const QByteArray& path, const QString& folder) {
  const std::string_view bytes(path.constData(), std::size_t(path.size()));
  if (bridge::is_valid_utf8(bytes)) {
    const QString text = QString::fromUtf8(path);
    return {text, text, true};
  }
  return {folder, QString::fromStdString(bridge::to_escaped_utf8(bytes)), false};
}

// The findings of a folder scan that are the download's own.
MalwareScanResultData ownFindings(const MalwareScanResultData& result,
                                  const DownloadTarget& target) {
  QList<ThreatData> own;
  for (const ThreatData& threat : result.threats()) {
    if (!threat.exactPath() && threat.path() == target.shown) own << threat;
  }
  return MalwareScanResultData(1, own, result.durationMs());
}

LoopTask<void> scanDownload(QPointer<QObject> owner, DownloadWatchServices services,
                            DownloadTarget target) {
  MalwareScanResultData result;
  try {
    result = co_await awaitFuture(services.scan(target.scanned));
  } catch (...) {
    Log::warning(QStringLiteral("Download scan failed: ") + target.shown + QStringLiteral(": ") +
                     exceptionText(std::current_exception()),
                 kTag);
    co_return;
  }
  if (!target.exact) result = ownFindings(result, target);
  if (!owner || result.threats().isEmpty()) co_return;
  QStringList names;
  for (const ThreatData& threat : result.threats()) names << threat.name();
  Log::warning(QStringLiteral("Download flagged: ") + target.shown + QStringLiteral(" (") +
                   names.join(QStringLiteral(", ")) + QLatin1Char(')'),
               kTag);
  services.notifyFlagged(
      QFileInfo(target.shown).fileName(),
      [show = services.show, path = target.shown, result] { show(path, result); });
}

}  // namespace

DownloadWatchNotifier::DownloadWatchNotifier(DownloadWatchServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {}

DownloadWatchNotifier::~DownloadWatchNotifier() {
  if (watch_) watch_->stop();
}

void DownloadWatchNotifier::setWatching(bool watching) {
  if (watching == watching_) return;
  watching_ = watching;
  emit stateChanged();
}

void DownloadWatchNotifier::sync(bool enabled) {
  if (!enabled) {
    watch_.reset();
    setWatching(false);
    return;
  }
  // A watch that stopped (its stream failed) is replaced by a new one.
  if (watch_ && watch_->isRunning()) return;
  const std::optional<QString> folder = services_.downloadsFolder();
  if (!folder) return;
  watch_ = std::make_unique<DownloadWatch>(
      *folder, [this](const QByteArray& path) { return scan(path); }, services_.events,
      services_.settleMs);
  connect(watch_.get(), &DownloadWatch::stopped, this, [this] {
    Log::warning(QStringLiteral("The watch of ") + watch_->directory() +
                     QStringLiteral(" stopped: its change stream ended"),
                 kTag);
    setWatching(false);
  });
  watch_->start();
  setWatching(watch_->isRunning());
  Log::info(QStringLiteral("Watching ") + *folder + QStringLiteral(" for new downloads: ") +
                (watch_->isRunning() ? QStringLiteral("on") : QStringLiteral("unavailable")),
            kTag);
}

QFuture<void> DownloadWatchNotifier::scan(const QByteArray& path) {
  const DownloadTarget target = targetOf(path, watch_ ? watch_->directory() : QString());
  return scanDownload(QPointer<QObject>(this), services_, target).future();
}

}  // namespace zt::app::security
