#include "features/tools/presenters/battery_presenter.h"

#include "l10n/localization_scope.h"

namespace zt::app::tools {

BatteryPresenter::BatteryPresenter(const ToolsServices& services, QObject* parent)
    : QObject(parent), notifier_(services.runner, services.platform, services.powerSupplyRoot) {
  connect(&notifier_, &BatteryReportNotifier::stateChanged, this, &BatteryPresenter::changed);
  connect(&LocalizationScope::shared(), &LocalizationScope::languageChanged, this,
          &BatteryPresenter::changed);
}

BatteryToolView BatteryPresenter::view() const {
  return batteryToolView(notifier_.state(), *LocalizationScope::shared().tr());
}

}  // namespace zt::app::tools
