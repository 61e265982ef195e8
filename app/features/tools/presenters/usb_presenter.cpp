#include "features/tools/presenters/usb_presenter.h"

#include "l10n/kit_text_scope.h"
#include "l10n/localization_scope.h"

namespace zt::app::tools {

UsbPresenter::UsbPresenter(const ToolsServices& services, QObject* parent)
    : QObject(parent),
      services_(services),
      notifier_(services.runner, services.platform, services.usbDevicesRoot) {
  connect(&notifier_, &UsbNotifier::stateChanged, this, &UsbPresenter::changed);
  connect(&LocalizationScope::shared(), &LocalizationScope::languageChanged, this,
          &UsbPresenter::changed);
}

UsbToolView UsbPresenter::view() const {
  return usbToolView(notifier_.state(), flags_, *LocalizationScope::shared().tr(),
                     zmkit::KitTextScope::shared().table()->notificationsCopy());
}

std::optional<UsbRowView> UsbPresenter::rowOf(const QString& key) const {
  const UsbToolView shown =
      usbToolView(notifier_.state(), flags_, *LocalizationScope::shared().tr(), QString());
  for (const UsbRowView& row : shown.rows) {
    if (row.key == key) return row;
  }
  return std::nullopt;
}

void UsbPresenter::activate(const QString& key) {
  const std::optional<UsbRowView> row = rowOf(key);
  if (!row) return;
  if (row->hasChildren) {
    if (!flags_.collapsed.remove(key)) flags_.collapsed.insert(key);
  } else if (row->hasDetails) {
    if (!flags_.detailsOpen.remove(key)) flags_.detailsOpen.insert(key);
  } else {
    return;
  }
  emit changed();
}

void UsbPresenter::toggleDetails(const QString& key) {
  const std::optional<UsbRowView> row = rowOf(key);
  if (!row || !row->hasDetails) return;
  if (!flags_.detailsOpen.remove(key)) flags_.detailsOpen.insert(key);
  emit changed();
}

void UsbPresenter::copyDetail(const QString& key, int index) {
  const std::optional<UsbRowView> row = rowOf(key);
  if (!row || index < 0 || index >= row->details.size()) return;
  const UsbDetailView detail = row->details.at(index);
  services_.desktop->copy(detail.value);
  services_.desktop->notifySuccess(
      [label = detail.label](const AppLocalizations& l10n) { return l10n.toolUsb_copied(label); });
}

}  // namespace zt::app::tools
