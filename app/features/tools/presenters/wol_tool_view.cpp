#include "features/tools/presenters/wol_tool_view.h"

#include "l10n/app_localizations.h"

namespace zt::app::tools {

WolToolView wolToolView(const WolState& state, const QDateTime& now, const AppLocalizations& l10n) {
  WolToolView view;
  view.macLabel = l10n.toolWol_macLabel();
  view.macHint = QStringLiteral("AA:BB:CC:DD:EE:FF");
  view.nameHint = l10n.toolWol_nameHint();
  view.sending = state.isSending;
  view.wakeLabel = state.isSending ? l10n.toolWol_sending() : l10n.toolWol_wake();
  view.saveLabel = l10n.toolWol_saveDevice();
  if (state.lastResult) {
    view.hasResult = true;
    view.resultTone = state.lastResult->outcome == WolOutcome::sent ? QStringLiteral("success")
                                                                    : QStringLiteral("error");
    view.resultText = state.lastResult->text(l10n);
  }
  view.info = l10n.toolWol_info();
  view.savedTitle = l10n.toolWol_savedDevices();
  view.savedCount = QString::number(state.savedDevices.size());
  view.emptyTitle = l10n.toolWol_noDevices();
  view.emptyHint = l10n.toolWol_noDevicesHint(l10n.toolWol_saveDevice());
  for (int index = 0; index < state.savedDevices.size(); ++index) {
    const WolDevice& device = state.savedDevices.at(index);
    view.devices.append(
        {index, device.name, device.macAddress, wolLastWakeText(l10n, device.lastWake, now)});
  }
  view.rowWakeLabel = l10n.toolWol_wake();
  view.removeTip = l10n.toolWol_removeDevice();
  return view;
}

}  // namespace zt::app::tools
