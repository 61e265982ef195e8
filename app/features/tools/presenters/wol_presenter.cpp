#include "features/tools/presenters/wol_presenter.h"

#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"

namespace zt::app::tools {

WolPresenter::WolPresenter(WolNotifier& notifier, ToolsDesktop& desktop, QObject* parent)
    : QObject(parent), notifier_(notifier), desktop_(desktop) {
  connect(&notifier_, &WolNotifier::stateChanged, this, &WolPresenter::changed);
  connect(&LocalizationScope::shared(), &LocalizationScope::languageChanged, this,
          &WolPresenter::changed);
}

WolToolView WolPresenter::view() const {
  return wolToolView(notifier_.state(), QDateTime::currentDateTime(),
                     *LocalizationScope::shared().tr());
}

bool WolPresenter::reportInvalid(const QString& mac) {
  const std::optional<WolMacError> error = validateMac(mac);
  if (!error) return false;
  desktop_.notifyError(
      [kind = *error](const AppLocalizations& l10n) { return wolMacErrorText(kind, l10n); });
  return true;
}

void WolPresenter::wake(const QString& macText) {
  const QString mac = macText.trimmed();
  if (validateMac(mac)) {
    notifier_.setMac(mac);
    reportInvalid(mac);
    return;
  }
  notifier_.sendWakePacket(mac);
}

bool WolPresenter::save(const QString& name, const QString& macText) {
  const QString mac = macText.trimmed();
  if (reportInvalid(mac)) return false;
  if (name.trimmed().isEmpty()) {
    desktop_.notifyError([](const AppLocalizations& l10n) { return l10n.toolWol_nameRequired(); });
    return false;
  }
  notifier_.saveDevice(name.trimmed(), mac);
  return true;
}

QString WolPresenter::wakeDevice(int index) {
  const QList<WolDevice>& devices = notifier_.state().savedDevices;
  if (index < 0 || index >= devices.size()) return {};
  const QString mac = devices.at(index).macAddress;
  notifier_.sendWakePacket(mac);
  return mac;
}

}  // namespace zt::app::tools
