#include "features/tools/presenters/smart_presenter.h"

#include "core/theme/tarvo_theme.h"
#include "l10n/localization_scope.h"

namespace zt::app::tools {

SmartPresenter::SmartPresenter(const ToolsServices& services, QObject* parent)
    : QObject(parent), platform_(services.platform), notifier_(services.runner, services.platform) {
  connect(&notifier_, &SmartNotifier::stateChanged, this, &SmartPresenter::changed);
  connect(&LocalizationScope::shared(), &LocalizationScope::languageChanged, this,
          &SmartPresenter::changed);
}

SmartToolView SmartPresenter::view() const {
  return smartToolView(notifier_.state(), platform_, *LocalizationScope::shared().tr());
}

QList<SmartStatView> SmartPresenter::stats(QObject* theme) const {
  const std::optional<SmartDriveInfo> drive = notifier_.state().selectedDrive();
  if (!drive) return {};
  SmartColours colours;
  if (const auto* tarvo = qobject_cast<const TarvoThemeObject*>(theme)) {
    colours = {tarvo->statusWarningColor(), tarvo->statusCritical()};
  }
  return smartStats(*drive, *LocalizationScope::shared().tr(), colours);
}

}  // namespace zt::app::tools
