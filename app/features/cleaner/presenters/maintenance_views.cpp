#include "features/cleaner/presenters/maintenance_views.h"

#include "core/shell/services/tarvo_platform.h"
#include "l10n/app_localizations.h"
#include "l10n/catalogue_source.h"
#include "shared/utils/formatters.h"
#include "theme/zm_glyph.h"

namespace zt::app::cleaner {
namespace {

void describeStatus(MaintenanceCardView& card, MaintenanceActionType action,
                    const MaintenanceActionState& state, const ViewContext& context) {
  const AppLocalizations& l10n = context.l10n;
  switch (state.status) {
    case ActionStatus::running:
      card.statusText = l10n.cleaner_maintRunning();
      card.statusTone = static_cast<int>(MaintenanceTone::primary);
      return;
    case ActionStatus::success:
      card.statusText = state.resultText(l10n, context.platform).value_or(l10n.common_done());
      card.statusIcon = kit::ZmGlyph::CheckCircle2;
      card.statusTone = static_cast<int>(MaintenanceTone::positive);
      return;
    case ActionStatus::error:
      card.statusText =
          state.errorText(l10n, action, context.platform).value_or(l10n.common_error());
      card.statusIcon = kit::ZmGlyph::AlertOctagon;
      card.statusTone = static_cast<int>(MaintenanceTone::critical);
      return;
    case ActionStatus::idle: {
      if (!state.lastRun) {
        card.statusText = l10n.cleaner_maintNeverRun();
        return;
      }
      // The reply of this session's last run stays beside its time: what it did, what it
      // freed.
      const QString when =
          formatTimeAgo(*state.lastRun, ageTextsOf(l10n), context.locale, context.now);
      const std::optional<QString> kept =
          state.result ? state.resultText(l10n, context.platform) : std::nullopt;
      card.statusText =
          kept ? l10n.cleaner_maintLastRunWith(when, *kept) : l10n.cleaner_maintLastRun(when);
      return;
    }
  }
}

}  // namespace

QList<MaintenanceActionType> offeredMaintenanceActions(TarvoPlatform platform,
                                                       const CleanableSizes& sizes) {
  QList<MaintenanceActionType> offered;
  for (MaintenanceActionType action : maintenanceActionsFor(platform)) {
    const bool measuredOnly = action == MaintenanceActionType::cleanPackageCache ||
                              action == MaintenanceActionType::removeOldSnaps;
    if (measuredOnly && !sizes.contains(action)) continue;
    offered << action;
  }
  return offered;
}

MaintenanceCardView maintenanceCardView(MaintenanceActionType action,
                                        const MaintenanceActionState& state,
                                        std::optional<qint64> bytesToFree, TarvoPlatform platform,
                                        const ViewContext& context) {
  const AppLocalizations& l10n = context.l10n;
  MaintenanceCardView card;
  card.action = static_cast<int>(action);
  card.key = QStringLiteral("cleaner.maintenance.") + maintenanceWireId(action);
  card.icon = maintenanceGlyph(action);
  card.title = maintenanceTitle(action, l10n, context.platform);
  card.runName = l10n.cleaner_maintRunNamed(card.title);
  card.description = maintenanceDescription(action, l10n);
  card.riskLabel = maintenanceRiskLabel(maintenanceRisk(action), l10n);
  card.sudo = maintenanceRequiresAdministratorOn(action, platform);
  if (bytesToFree && *bytesToFree > 0)
    card.toFree = l10n.cleaner_maintToFree(formatBytes(*bytesToFree));
  card.running = state.status == ActionStatus::running;
  describeStatus(card, action, state, context);
  return card;
}

MaintenanceTabView maintenanceTabView(const MaintenanceState& state, const CleanableSizes& sizes,
                                      TarvoPlatform platform, const ViewContext& context) {
  MaintenanceTabView view;
  const QList<MaintenanceActionType> offered = offeredMaintenanceActions(platform, sizes);
  view.summary = context.l10n.cleaner_maintSummary(countArgument(offered.size()));
  for (MaintenanceActionType action : offered) {
    const auto bytes =
        sizes.contains(action) ? std::optional<qint64>(sizes.value(action)) : std::nullopt;
    view.cards << maintenanceCardView(action, state.actionState(action), bytes, platform, context);
  }
  view.runLabel = context.l10n.cleaner_maintRun();
  view.sudoLabel = QStringLiteral("sudo");
  return view;
}

MaintenanceConfirmView maintenanceConfirmView(MaintenanceActionType action, TarvoPlatform platform,
                                              const ViewContext& context) {
  const AppLocalizations& l10n = context.l10n;
  MaintenanceConfirmView view;
  view.title = maintenanceTitle(action, l10n, context.platform);
  view.moderate = maintenanceRisk(action) == MaintenanceRisk::moderate;
  view.icon = view.moderate ? kit::ZmGlyph::AlertTriangle : maintenanceGlyph(action);
  view.detail = maintenanceDetail(action, l10n, context.platform);
  view.riskCaption = l10n.cleaner_maintRisk();
  view.riskLabel = maintenanceRiskLabel(maintenanceRisk(action), l10n);
  view.showRequires = maintenanceRequiresAdministratorOn(action, platform);
  view.requiresCaption = l10n.cleaner_maintRequires();
  view.requiresValue = l10n.cleaner_maintAdminPrivileges();
  view.cancelLabel = l10n.common_cancel();
  view.okLabel = l10n.cleaner_maintRunAction();
  return view;
}

int maintenanceColumns(double width) {
  if (width > 800) return 3;
  if (width > 500) return 2;
  return 1;
}

}  // namespace zt::app::cleaner
