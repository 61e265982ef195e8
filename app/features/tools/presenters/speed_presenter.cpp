#include "features/tools/presenters/speed_presenter.h"

#include "l10n/localization_scope.h"

namespace zt::app::tools {

SpeedPresenter::SpeedPresenter(std::shared_ptr<SpeedTestHttp> http, QUrl base, QObject* parent)
    : QObject(parent), notifier_(std::move(http), std::move(base)) {
  connect(&notifier_, &SpeedTestNotifier::stateChanged, this, &SpeedPresenter::changed);
  connect(&LocalizationScope::shared(), &LocalizationScope::languageChanged, this,
          &SpeedPresenter::changed);
}

SpeedToolView SpeedPresenter::view() const {
  return speedToolView(notifier_.state(), *LocalizationScope::shared().tr());
}

}  // namespace zt::app::tools
