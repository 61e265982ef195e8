#include "features/settings/state/settings_notifier.h"

#include <QPointer>
#include <QTimer>
#include <cmath>

#include "core/account/auth_notifier.h"
#include "core/preferences/locale_notifier.h"
#include "core/preferences/preferences_service.h"
#include "core/preferences/setting_readers.h"
#include "core/records/mission_record_notifier.h"
#include "core/router/nav_marks_notifier.h"
#include "core/shell/ambient_layer_notifier.h"
#include "core/theme/reduce_motion_notifier.h"
#include "core/theme/theme_mode_notifier.h"
#include "features/settings/models/settings_import.h"
#include "l10n/app_localizations.h"

namespace zt::app::settings {
namespace {

constexpr SoundEffect kPreviewOrder[] = {SoundEffect::phaseClose, SoundEffect::sequenceClose,
                                         SoundEffect::cleanDone, SoundEffect::attention,
                                         SoundEffect::toast};
constexpr int kPreviewPauseMilliseconds = 450;

template <typename Notifier, typename Signal>
void follow(SettingsNotifier* self, Notifier* source, Signal signal) {
  if (source) QObject::connect(source, signal, self, &SettingsNotifier::valuesChanged);
}

}  // namespace

SettingsNotifier::SettingsNotifier(SettingsServices& services, QObject* parent)
    : QObject(parent), services_(services) {
  follow(this, services_.preferences, &PreferencesService::changed);
  follow(this, services_.themeMode, &ThemeModeNotifier::stateChanged);
  follow(this, services_.reduceMotion, &ReduceMotionNotifier::stateChanged);
  follow(this, services_.locale, &LocaleNotifier::localeChanged);
  follow(this, services_.launchAtLogin, &login_item::LaunchAtLoginNotifier::stateChanged);
  follow(this, services_.sidebar, &SidebarExpandedNotifier::stateChanged);
  follow(this, services_.ambient, &AmbientLayerNotifier::stateChanged);
  follow(this, services_.missionRecord, &records::MissionRecordNotifier::stateChanged);
}

void SettingsNotifier::setSection(SettingsSection section) {
  if (section == section_) return;
  section_ = section;
  emit sectionChanged();
}

SettingsValues SettingsNotifier::values() const {
  const PreferencesService& p = *services_.preferences;
  SettingsValues v;
  v.themeMode = services_.themeMode ? services_.themeMode->state()
                                    : PreferencesService::themeModeName(p.themeMode());
  v.languageCode = services_.locale ? services_.locale->languageCode() : QString();
  if (services_.launchAtLogin) v.loginItem = services_.launchAtLogin->state();
  v.sidebarExpanded = services_.sidebar ? services_.sidebar->expanded() : p.sidebarExpanded();
  v.notifications = p.notifications();
  v.soundEffects = p.soundEffects();
  // The scan, the quarantine and the port scan use these within their ranges: a value set
  // by hand outside them shows as the one in effect.
  v.scanDepth = static_cast<int>(smartScanDepth(p));
  v.autoScanSchedule = static_cast<int>(autoScanScheduleOf(p));
  v.includeHiddenFiles = p.includeHiddenFiles();
  v.deleteToTrash = p.deleteToTrash();
  v.auditOnLaunch = p.auditOnLaunch();
  v.quarantineKeepDays = static_cast<int>(quarantineKeepPeriod(p).count());
  v.malwareScanOnDownload = p.malwareScanOnDownload();
  v.privacyAuditOnLaunch = p.privacyAuditOnLaunch();
  v.defaultScanRange = p.defaultScanRange();
  v.portScanTimeout = static_cast<int>(
      std::chrono::duration_cast<std::chrono::seconds>(portScanAttemptLimit(p)).count());
  v.showManufacturerInfo = p.showManufacturerInfo();
  v.missionRecord = services_.missionRecord ? services_.missionRecord->state().enabled : true;
  v.ambientLayer = services_.ambient ? services_.ambient->enabled() : p.ambientLayer();
  v.reduceMotion = services_.reduceMotion ? services_.reduceMotion->state() : p.reduceMotion();
  v.logFolder = services_.logFolder ? services_.logFolder() : QString();
  v.debugLogging = p.debugLogging();
  return v;
}

void SettingsNotifier::toggle(const QString& key, bool on) {
  PreferencesService& p = *services_.preferences;
  if (key == QLatin1String("general.launchAtLogin")) {
    if (services_.launchAtLogin) services_.launchAtLogin->set(on);
  } else if (key == QLatin1String("general.sidebarCollapsed")) {
    if (services_.sidebar) services_.sidebar->set(!on);
    p.setSidebarExpanded(!on);
  } else if (key == QLatin1String("general.notifications")) {
    p.setNotifications(on);
    services_.feedback->setToastsEnabled(on);
  } else if (key == QLatin1String("general.soundEffects")) {
    p.setSoundEffects(on);
    services_.feedback->setSoundsEnabled(on);
  } else if (key == QLatin1String("scanning.includeHiddenFiles")) {
    p.setIncludeHiddenFiles(on);
  } else if (key == QLatin1String("scanning.deleteToTrash")) {
    p.setDeleteToTrash(on);
  } else if (key == QLatin1String("security.auditOnLaunch")) {
    p.setAuditOnLaunch(on);
  } else if (key == QLatin1String("security.malwareScanOnDownload")) {
    p.setMalwareScanOnDownload(on);  // the download watch follows the preference at once
  } else if (key == QLatin1String("security.privacyAuditOnLaunch")) {
    p.setPrivacyAuditOnLaunch(on);
  } else if (key == QLatin1String("network.showManufacturerInfo")) {
    p.setShowManufacturerInfo(on);
  } else if (key == QLatin1String("advanced.missionRecord")) {
    if (services_.missionRecord) services_.missionRecord->setEnabled(on);
  } else if (key == QLatin1String("advanced.ambientLayer")) {
    if (services_.ambient) services_.ambient->set(on);
  } else if (key == QLatin1String("advanced.debugLogging")) {
    p.setDebugLogging(on);
  }
}

void SettingsNotifier::choose(const QString& key, const QString& value) {
  PreferencesService& p = *services_.preferences;
  bool number = false;
  const int whole = value.toInt(&number);
  if (key == QLatin1String("general.theme")) {
    if (services_.themeMode) services_.themeMode->setThemeMode(value);
  } else if (key == QLatin1String("general.language")) {
    if (!services_.locale) return;
    services_.locale->setLocale(value == QLatin1String("system") ? std::nullopt
                                                                 : std::optional<QString>(value));
  } else if (key == QLatin1String("advanced.reduceMotion")) {
    if (services_.reduceMotion) services_.reduceMotion->set(value);
  } else if (!number) {
    return;  // a cleared selection stores nothing
  } else if (key == QLatin1String("scanning.scanDepth")) {
    if (settingAccepted(QStringLiteral("scan_depth"), whole)) p.setScanDepth(whole);
  } else if (key == QLatin1String("scanning.autoScanSchedule")) {
    if (settingAccepted(QStringLiteral("auto_scan_schedule"), whole)) p.setAutoScanSchedule(whole);
  } else if (key == QLatin1String("security.quarantineKeep")) {
    p.setQuarantineKeepDays(whole);
  }
}

void SettingsNotifier::submitText(const QString& key, const QString& text) {
  if (key != QLatin1String("network.defaultScanRange")) return;
  const QString range = text.trimmed();
  if (!settingAccepted(QStringLiteral("default_scan_range"), range)) {
    // The field shows the stored range again once it loses the focus.
    services_.feedback->error(
        [range](const AppLocalizations& l10n) { return l10n.settings_scanRangeRefused(range); });
    return;
  }
  services_.preferences->setDefaultScanRange(range);
}

void SettingsNotifier::slide(const QString& key, double value) {
  if (key != QLatin1String("network.portScanTimeout") || !std::isfinite(value)) return;
  const int seconds = static_cast<int>(
      std::lround(std::clamp(value, double(kPortScanTimeoutMin), double(kPortScanTimeoutMax))));
  if (seconds != services_.preferences->portScanTimeout())
    services_.preferences->setPortScanTimeout(seconds);
}

void SettingsNotifier::press(const QString& key) {
  if (key == QLatin1String("general.soundPreview")) {
    previewSounds();
  } else if (key == QLatin1String("advanced.missionRecordReset")) {
    if (services_.missionRecord) services_.missionRecord->reset();
  } else if (key == QLatin1String("advanced.clearScanCache")) {
    if (services_.clearScanCache) services_.clearScanCache();
    services_.feedback->success(
        [](const AppLocalizations& l10n) { return l10n.notification_cacheCleaned(); });
  }
}

void SettingsNotifier::previewSounds() { previewFrom(0); }

void SettingsNotifier::previewFrom(int index) {
  if (index >= static_cast<int>(std::size(kPreviewOrder))) return;
  QPointer<SettingsNotifier> self(this);
  services_.feedback->preview(kPreviewOrder[index], [self, index] {
    if (!self) return;
    QTimer::singleShot(kPreviewPauseMilliseconds, self,
                       [self, index] { self->previewFrom(index + 1); });
  });
}

}  // namespace zt::app::settings
