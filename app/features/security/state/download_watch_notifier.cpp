#include "features/security/state/download_watch_notifier.h"

#include <QPointer>

#include "core/log/error_text.h"
#include "core/log/log.h"
#include "shared/utils/formatters.h"
#include "shared/utils/loop_task.h"
#include "shared/utils/path_text.h"
#include "shared/utils/shown_name.h"

namespace zt::app::security {

namespace {

const QString kTag = QStringLiteral("Security");

// A download is scanned, shown and rescanned under its path text, which the core decodes
// back to the file's own bytes: a name that is not UTF-8 names that file and no other.
LoopTask<void> scanDownload(QPointer<QObject> owner, DownloadWatchServices services, QString path) {
  MalwareScanResultData result;
  try {
    result = co_await awaitFuture(services.scan(path));
  } catch (...) {
    Log::warning(QStringLiteral("Download scan failed: ") + path + QStringLiteral(": ") +
                     exceptionText(std::current_exception()),
                 kTag);
    co_return;
  }
  if (!owner || result.threats().isEmpty()) co_return;
  QStringList names;
  for (const ThreatData& threat : result.threats()) names << threat.name();
  Log::warning(QStringLiteral("Download flagged: ") + path + QStringLiteral(" (") +
                   names.join(QStringLiteral(", ")) + QLatin1Char(')'),
               kTag);
  services.notifyFlagged(nameInSentence(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1)),
                         [show = services.show, path, result] { show(path, result); });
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
  return scanDownload(QPointer<QObject>(this), services_, pathText(path)).future();
}

}  // namespace zt::app::security
