#include "features/cleaner/state/download_filter_notifier.h"

namespace zt::app::cleaner {

DownloadFilterNotifier::DownloadFilterNotifier(ScanResultsNotifier& results, QObject* parent)
    : QObject(parent), results_(results) {
  results_.setHiddenDownloadKinds([this] { return hiddenKindIds(); });
}

DownloadFilterNotifier::~DownloadFilterNotifier() { results_.setHiddenDownloadKinds({}); }

QStringList DownloadFilterNotifier::enabledKindIds() const {
  QStringList ids;
  for (const DownloadKind kind : state_) ids.append(downloadKindId(kind));
  return ids;
}

QSet<QString> DownloadFilterNotifier::hiddenKindIds() const {
  QSet<QString> ids;
  for (const DownloadKind kind : kDownloadKinds) {
    if (!state_.contains(kind)) ids.insert(downloadKindId(kind));
  }
  return ids;
}

void DownloadFilterNotifier::toggle(DownloadKind kind) { setEnabled(kind, !state_.contains(kind)); }

void DownloadFilterNotifier::setEnabled(DownloadKind kind, bool enabled) {
  if (state_.contains(kind) == enabled) return;
  DownloadKindSet next = state_;
  if (enabled) {
    next.insert(kind);
  } else {
    next.erase(kind);
    const std::optional<ScanResult>& result = results_.state().result;
    QStringList paths;
    if (result) {
      for (const CategoryResult& entry : result->categories) {
        if (entry.category != ScanCategory::downloads) continue;
        for (const JunkFile& file : entry.files) {
          if (downloadKindFromId(file.group) == kind) paths.append(file.path);
        }
      }
    }
    if (!paths.isEmpty()) results_.setFilesSelected(paths, false);
  }
  state_ = std::move(next);
  emit stateChanged();
}

DownloadKindSet DownloadFilterNotifier::reset() {
  if (!allEnabled()) {
    state_ = allDownloadKinds();
    emit stateChanged();
  }
  return state_;
}

void DownloadFilterNotifier::toggleKind(const QString& id) {
  if (const std::optional<DownloadKind> kind = downloadKindFromId(id)) toggle(*kind);
}

bool DownloadFilterNotifier::isKindEnabled(const QString& id) const {
  const std::optional<DownloadKind> kind = downloadKindFromId(id);
  return kind && state_.contains(*kind);
}

}  // namespace zt::app::cleaner
