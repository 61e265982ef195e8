#include "features/monitor/presenters/background_apps_view.h"

#include "features/monitor/presenters/monitor_texts.h"
#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"
#include "shared/utils/shown_name.h"

namespace zt::app::monitor {
namespace {

BackgroundAppCardView card(const BackgroundApp& app, const AppLocalizations& l10n) {
  BackgroundAppCardView view;
  view.pid = app.pid;
  view.name = shownPlainName(app.name);
  view.figures = formatBytes(app.memoryBytes) + QStringLiteral(" RAM  \u00B7  ") +
                 decimals(app.cpuPercent, 1) + QStringLiteral("% CPU");
  view.highMemory = hasHighMemory(app);
  view.runningFor = l10n.monitor_runningFor(runningTimeText(app.uptimeSeconds, l10n));
  view.hidden = app.isHidden;
  view.canActivate = app.hasWindow;
  return view;
}

}  // namespace

BackgroundAppsView backgroundAppsView(const BackgroundAppsState& state, const QString& platform,
                                      const AppLocalizations& l10n) {
  BackgroundAppsView view;
  view.loading = state.isLoading && state.apps.isEmpty();
  view.empty = state.apps.isEmpty() || state.unavailable;  // never a quit-all without a list
  view.unavailable = state.unavailable;
  view.emptyTitle = state.unavailable ? l10n.monitor_backgroundAppsUnavailable()
                                      : l10n.monitor_noBackgroundApps();
  view.emptyMessage = state.sessionUnknown ? l10n.monitor_backgroundAppsSessionUnknown()
                      : state.unavailable  ? l10n.monitor_backgroundAppsUnavailableDetail()
                                           : l10n.monitor_backgroundAppsAllVisible();
  const int count = static_cast<int>(state.apps.size());
  const QString total = formatBytes(state.totalMemoryBytes());
  view.count = l10n.monitor_backgroundAppCount(count);
  view.memory = total + QStringLiteral(" RAM");
  view.refreshTooltip = l10n.common_refresh();
  view.quitAll = l10n.monitor_quitAll();
  if (!view.empty) {
    for (const BackgroundApp& app : state.apps) view.cards << card(app, l10n);
  }
  view.highMemoryText = l10n.monitor_highMemory();
  view.hiddenText = l10n.monitor_hiddenApp(platform);
  view.activate = l10n.monitor_activateApp();
  view.quit = l10n.monitor_quit();
  view.quitTooltip = l10n.monitor_quitOptions();
  view.forceQuit = l10n.monitor_forceQuitAction(platform);
  view.dialogTitle = l10n.monitor_quitAllTitle(count);
  view.dialogBody = l10n.monitor_quitAllBody(total);
  view.cancel = l10n.common_cancel();
  return view;
}

int backgroundAppColumns(double width) {
  if (width > 800) return 3;
  return width > 500 ? 2 : 1;
}

}  // namespace zt::app::monitor
