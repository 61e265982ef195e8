#include "features/tools/presenters/startup_scripts_presenter.h"

#include "l10n/kit_text_scope.h"
#include "l10n/localization_scope.h"

namespace zt::app::tools {

StartupScriptsPresenter::StartupScriptsPresenter(const ToolsServices& services,
                                                 StartupPlaces places, QObject* parent)
    : QObject(parent),
      services_(services),
      notifier_(services.runner, services.core, services.platform, std::move(places)) {
  connect(&notifier_, &StartupScriptsNotifier::stateChanged, this,
          &StartupScriptsPresenter::changed);
  connect(&LocalizationScope::shared(), &LocalizationScope::languageChanged, this,
          &StartupScriptsPresenter::changed);
}

StartupScriptsToolView StartupScriptsPresenter::view() const {
  return startupScriptsToolView(notifier_.state(), services_.platform,
                                *LocalizationScope::shared().tr(),
                                zmkit::KitTextScope::shared().table()->notificationsDismiss());
}

void StartupScriptsPresenter::setFilter(int filter) {
  if (filter >= 0 && filter <= static_cast<int>(ScriptFilterSource::systemd)) {
    notifier_.setFilterSource(static_cast<ScriptFilterSource>(filter));
  }
}

}  // namespace zt::app::tools
