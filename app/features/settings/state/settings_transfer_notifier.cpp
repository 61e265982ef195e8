#include "features/settings/state/settings_transfer_notifier.h"

#include <QPointer>

#include "core/login_item/launch_at_login.h"
#include "core/preferences/preferences_service.h"
#include "core/theme/reduce_motion_notifier.h"
#include "core/theme/theme_mode_notifier.h"
#include "features/settings/models/settings_export.h"
#include "features/settings/models/settings_import.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"

namespace zt::app::settings {

SettingsTransferNotifier::SettingsTransferNotifier(SettingsServices& services, QObject* parent)
    : QObject(parent), services_(services) {}

void SettingsTransferNotifier::exportSettings() {
  QPointer<SettingsTransferNotifier> self(this);
  const AppLocalizations& l10n = *LocalizationScope::shared().tr();
  services_.files->chooseExportTarget(l10n.settings_exportSettings(), kSettingsFileName,
                                      [self](std::optional<QString> path) {
                                        if (self && path) self->exportTo(*path);
                                      });
}

void SettingsTransferNotifier::exportTo(const QString& path) {
  const QDateTime now = services_.clock ? services_.clock() : QDateTime::currentDateTime();
  const QByteArray json = settingsExportJson(
      buildSettingsExport(*services_.preferences, now, loginItemAsTheSystemHasIt()));
  const QString error = services_.files->write(path, json);
  if (!error.isEmpty()) {
    services_.feedback->error(
        [error](const AppLocalizations& l10n) { return l10n.settings_exportFailed(error); });
    return;
  }
  services_.feedback->success(
      [](const AppLocalizations& l10n) { return l10n.settings_exportDone(); });
}

std::optional<bool> SettingsTransferNotifier::loginItemAsTheSystemHasIt() const {
  if (!services_.launchAtLogin || !services_.launchAtLogin->state()) return std::nullopt;
  switch (*services_.launchAtLogin->state()) {
    case login_item::LoginItemState::on:
    case login_item::LoginItemState::needsApproval:
      return true;
    case login_item::LoginItemState::off:
      return false;
    case login_item::LoginItemState::unavailable:
      return std::nullopt;
  }
  return std::nullopt;
}

void SettingsTransferNotifier::importSettings() {
  QPointer<SettingsTransferNotifier> self(this);
  const AppLocalizations& l10n = *LocalizationScope::shared().tr();
  services_.files->chooseImportFile(l10n.settings_importSettings(),
                                    l10n.settings_fileFilterType(QStringLiteral("JSON")),
                                    [self](std::optional<QString> path) {
                                      if (self && path) self->importFrom(*path);
                                    });
}

void SettingsTransferNotifier::importFrom(const QString& path) {
  services_.files->read(path, kImportLimitBytes).then(this, [this](const SettingsFileRead& bytes) {
    importBytes(bytes);
  });
}

void SettingsTransferNotifier::importBytes(const SettingsFileRead& bytes) {
  const auto fail = [this](const ImportError& error) {
    services_.feedback->error([error](const AppLocalizations& l10n) {
      return l10n.settings_importFailed(importErrorText(error, l10n));
    });
  };
  if (const auto* error = std::get_if<ImportError>(&bytes)) return fail(*error);
  const std::variant<SettingsImport, ImportError> checked =
      readSettingsImport(std::get<QByteArray>(bytes));
  if (const auto* error = std::get_if<ImportError>(&checked)) return fail(*error);
  const SettingsImport& import = std::get<SettingsImport>(checked);
  const int count = applySettingsImport(import, *services_.preferences);
  if (const std::optional<bool> login = import.launchAtLogin(); login && services_.launchAtLogin)
    services_.launchAtLogin->set(*login);
  followStoredChoices();
  services_.feedback->success(
      [count](const AppLocalizations& l10n) { return l10n.settings_importDone(count); });
}

void SettingsTransferNotifier::resetAll() {
  // The login item is the system's and stays: its switch reads the system, not the store.
  services_.preferences->resetAllSettings();
  followStoredChoices();
  services_.feedback->success(
      [](const AppLocalizations& l10n) { return l10n.notification_settingsReset(); });
}

// What keeps its own copy of a stored choice takes it up again: the theme, the motion
// setting and the switches of the toast and sound services.
void SettingsTransferNotifier::followStoredChoices() {
  if (services_.themeMode) services_.themeMode->reload();
  if (services_.reduceMotion) services_.reduceMotion->reload();
  services_.feedback->setToastsEnabled(services_.preferences->notifications());
  services_.feedback->setSoundsEnabled(services_.preferences->soundEffects());
}

}  // namespace zt::app::settings
