#include "features/tools/presenters/ping_presenter.h"

#include "l10n/localization_scope.h"

namespace zt::app::tools {

PingPresenter::PingPresenter(StreamedProcessFactory processes, TarvoPlatform platform,
                             QObject* parent)
    : QObject(parent), notifier_(std::move(processes), platform) {
  connect(&notifier_, &PingNotifier::stateChanged, this, &PingPresenter::changed);
  connect(&LocalizationScope::shared(), &LocalizationScope::languageChanged, this,
          &PingPresenter::changed);
}

PingToolView PingPresenter::view() const {
  return pingToolView(notifier_.state(), count_, *LocalizationScope::shared().tr());
}

void PingPresenter::startStop(const QString& hostText) {
  if (notifier_.state().isRunning) {
    notifier_.stopPing();
    return;
  }
  const QString host = hostText.trimmed();
  if (host.isEmpty()) return;
  notifier_.startPing(host, count_);
}

void PingPresenter::chooseCount(int count) {
  if (count_ == count || notifier_.state().isRunning) return;
  count_ = count;
  emit changed();
}

}  // namespace zt::app::tools
