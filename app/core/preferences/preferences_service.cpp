#include "core/preferences/preferences_service.h"

#include "core/account/portal_address.h"
#include "core/log/log.h"
#include "core/preferences/typed_preference.h"

namespace zt::app {
namespace {

const QString kThemeMode = QStringLiteral("theme_mode");
const QString kSidebarExpanded = QStringLiteral("sidebar_expanded");
const QString kLaunchAtLogin = QStringLiteral("launch_at_login");
const QString kNotifications = QStringLiteral("notifications");
const QString kSoundEffects = QStringLiteral("sound_effects");
const QString kScanDepth = QStringLiteral("scan_depth");
const QString kIncludeHiddenFiles = QStringLiteral("include_hidden_files");
const QString kDownloadsOldDays = QStringLiteral("downloads_old_days");
const QString kAutoScanSchedule = QStringLiteral("auto_scan_schedule");
const QString kDeleteToTrash = QStringLiteral("delete_to_trash");
const QString kRealtimeMonitoring = QStringLiteral("realtime_monitoring");
const QString kMalwareScanOnDownload = QStringLiteral("malware_scan_on_download");
const QString kPrivacyAuditOnLaunch = QStringLiteral("privacy_audit_on_launch");
const QString kAuditOnLaunch = QStringLiteral("audit_on_launch");
const QString kDefaultScanRange = QStringLiteral("default_scan_range");
const QString kPortScanTimeout = QStringLiteral("port_scan_timeout");
const QString kShowManufacturerInfo = QStringLiteral("show_manufacturer_info");
const QString kDebugLogging = QStringLiteral("debug_logging");
const QString kReduceMotion = QStringLiteral("reduce_motion");
const QString kExcludedCategories = QStringLiteral("cleaner_excluded_categories");
const QString kExcludedFiles = QStringLiteral("cleaner_excluded_files");
const QString kProjectRoots = QStringLiteral("cleaner_project_roots");
const QString kProjectIdleDays = QStringLiteral("cleaner_project_idle_days");
const QString kQuarantineKeepDays = QStringLiteral("quarantine_keep_days");
const QString kAmbientLayer = QStringLiteral("ambient_layer");
const QString kHasCompletedOnboarding = QStringLiteral("has_completed_onboarding");
const QString kWindowWidth = QStringLiteral("window_width");
const QString kWindowHeight = QStringLiteral("window_height");
const QString kWindowX = QStringLiteral("window_x");
const QString kWindowY = QStringLiteral("window_y");
const QString kWindowMaximized = QStringLiteral("window_maximized");

const QStringList kRetiredKeys{QStringLiteral("send_analytics")};

template <typename T>
T orDefault(const PreferenceStore& store, const QString& key,
            std::optional<T> (*read)(const QVariant&), T fallback) {
  const QVariant stored = store.value(key);
  if (!stored.isValid()) return fallback;
  if (auto value = read(stored)) return *value;
  Log::warning(
      QStringLiteral("The preference %1 holds a value of the wrong type; using its default")
          .arg(key),
      QStringLiteral("Preferences"));
  return fallback;
}

}  // namespace

const QString PreferencesService::kDefaultPortalUrl = kDefaultPortal;

const QStringList& PreferencesService::resetKeys() {
  static const QStringList keys{kThemeMode,
                                QStringLiteral("accent_color"),
                                kSidebarExpanded,
                                kLaunchAtLogin,
                                kNotifications,
                                kSoundEffects,
                                kScanDepth,
                                kIncludeHiddenFiles,
                                kDownloadsOldDays,
                                kAutoScanSchedule,
                                kDeleteToTrash,
                                kRealtimeMonitoring,
                                kMalwareScanOnDownload,
                                kPrivacyAuditOnLaunch,
                                kDefaultScanRange,
                                kPortScanTimeout,
                                kShowManufacturerInfo,
                                kDebugLogging,
                                kReduceMotion,
                                QStringLiteral("metrics_widget_enabled"),
                                QStringLiteral("metrics_show_cpu"),
                                QStringLiteral("metrics_show_ram"),
                                QStringLiteral("metrics_show_network"),
                                QStringLiteral("metrics_refresh_ms"),
                                kExcludedCategories,
                                kExcludedFiles,
                                kAmbientLayer,
                                kAuditOnLaunch,
                                kQuarantineKeepDays,
                                kProjectRoots,
                                kProjectIdleDays};
  return keys;
}

PreferencesService::PreferencesService(PreferenceStore& store, QObject* parent)
    : QObject(parent), store_(store) {
  store_.setUnsavableListener([this] {
    logUnsavable();
    emit unsavable();
  });
  logUnsavable();
  for (const QString& key : kRetiredKeys) {
    if (store_.contains(key)) store_.remove(key);
  }
}

PreferencesService::~PreferencesService() { store_.setUnsavableListener({}); }

void PreferencesService::logUnsavable() const {
  if (const std::optional<QString> place = store_.unsavablePlace()) {
    Log::warning(QStringLiteral("Settings cannot be saved: ") + *place +
                     QStringLiteral(" cannot be written, so choices last until Tarvo closes"),
                 QStringLiteral("Preferences"));
  }
}

bool PreferencesService::readBool(const QString& key, bool fallback) const {
  return orDefault<bool>(store_, key, &boolFromStored, fallback);
}
int PreferencesService::readInt(const QString& key, int fallback) const {
  return orDefault<int>(store_, key, &intFromStored, fallback);
}
std::optional<double> PreferencesService::readDouble(const QString& key) const {
  return orDefault<std::optional<double>>(
      store_, key,
      [](const QVariant& value) -> std::optional<std::optional<double>> {
        if (auto number = doubleFromStored(value)) return std::optional<double>(*number);
        return std::nullopt;
      },
      std::nullopt);
}
QString PreferencesService::readString(const QString& key, const QString& fallback) const {
  return orDefault<QString>(store_, key, &stringFromStored, fallback);
}
QStringList PreferencesService::readList(const QString& key) const {
  return orDefault<QStringList>(store_, key, &listFromStored, QStringList());
}

ThemeModePreference PreferencesService::themeMode() const {
  const QString name = readString(kThemeMode, QStringLiteral("dark"));
  if (name == QLatin1String("light")) return ThemeModePreference::Light;
  if (name == QLatin1String("system")) return ThemeModePreference::System;
  return ThemeModePreference::Dark;
}
QString PreferencesService::themeModeName(ThemeModePreference mode) {
  switch (mode) {
    case ThemeModePreference::Light:
      return QStringLiteral("light");
    case ThemeModePreference::System:
      return QStringLiteral("system");
    case ThemeModePreference::Dark:
      break;
  }
  return QStringLiteral("dark");
}

void PreferencesService::setThemeMode(ThemeModePreference mode) {
  write(kThemeMode, themeModeName(mode));
}

bool PreferencesService::sidebarExpanded() const { return readBool(kSidebarExpanded, true); }
void PreferencesService::setSidebarExpanded(bool value) { write(kSidebarExpanded, value); }
bool PreferencesService::launchAtLogin() const { return readBool(kLaunchAtLogin, false); }
void PreferencesService::setLaunchAtLogin(bool value) { write(kLaunchAtLogin, value); }
bool PreferencesService::notifications() const { return readBool(kNotifications, true); }
void PreferencesService::setNotifications(bool value) { write(kNotifications, value); }
bool PreferencesService::soundEffects() const { return readBool(kSoundEffects, false); }
void PreferencesService::setSoundEffects(bool value) { write(kSoundEffects, value); }
int PreferencesService::scanDepth() const { return readInt(kScanDepth, 1); }
void PreferencesService::setScanDepth(int value) { write(kScanDepth, value); }
bool PreferencesService::includeHiddenFiles() const { return readBool(kIncludeHiddenFiles, false); }
void PreferencesService::setIncludeHiddenFiles(bool value) { write(kIncludeHiddenFiles, value); }
int PreferencesService::downloadsOldDays() const { return readInt(kDownloadsOldDays, 7); }
void PreferencesService::setDownloadsOldDays(int days) { write(kDownloadsOldDays, days); }
int PreferencesService::autoScanSchedule() const { return readInt(kAutoScanSchedule, 0); }
void PreferencesService::setAutoScanSchedule(int value) { write(kAutoScanSchedule, value); }
bool PreferencesService::deleteToTrash() const { return readBool(kDeleteToTrash, true); }
void PreferencesService::setDeleteToTrash(bool value) { write(kDeleteToTrash, value); }
bool PreferencesService::realtimeMonitoring() const { return readBool(kRealtimeMonitoring, false); }
void PreferencesService::setRealtimeMonitoring(bool value) { write(kRealtimeMonitoring, value); }
bool PreferencesService::malwareScanOnDownload() const {
  return readBool(kMalwareScanOnDownload, false);
}
void PreferencesService::setMalwareScanOnDownload(bool value) {
  write(kMalwareScanOnDownload, value);
}
bool PreferencesService::privacyAuditOnLaunch() const {
  return readBool(kPrivacyAuditOnLaunch, false);
}
void PreferencesService::setPrivacyAuditOnLaunch(bool value) {
  write(kPrivacyAuditOnLaunch, value);
}
bool PreferencesService::auditOnLaunch() const { return readBool(kAuditOnLaunch, false); }
void PreferencesService::setAuditOnLaunch(bool value) { write(kAuditOnLaunch, value); }
QString PreferencesService::defaultScanRange() const { return readString(kDefaultScanRange, {}); }
void PreferencesService::setDefaultScanRange(const QString& value) {
  write(kDefaultScanRange, value);
}
int PreferencesService::portScanTimeout() const { return readInt(kPortScanTimeout, 5); }
void PreferencesService::setPortScanTimeout(int seconds) { write(kPortScanTimeout, seconds); }
bool PreferencesService::showManufacturerInfo() const {
  return readBool(kShowManufacturerInfo, true);
}
void PreferencesService::setShowManufacturerInfo(bool value) {
  write(kShowManufacturerInfo, value);
}
bool PreferencesService::debugLogging() const { return readBool(kDebugLogging, false); }
void PreferencesService::setDebugLogging(bool value) { write(kDebugLogging, value); }

QString PreferencesService::reduceMotion() const {
  const QString value = readString(kReduceMotion, QStringLiteral("system"));
  if (value == QLatin1String("on") || value == QLatin1String("off")) return value;
  return QStringLiteral("system");
}
void PreferencesService::setReduceMotion(const QString& value) {
  if (value == QLatin1String("system")) {
    erase(kReduceMotion);
  } else {
    write(kReduceMotion, value);
  }
}

QStringList PreferencesService::excludedCategories() const { return readList(kExcludedCategories); }
void PreferencesService::setExcludedCategories(const QStringList& ids) {
  write(kExcludedCategories, ids);
}
QStringList PreferencesService::excludedFiles() const { return readList(kExcludedFiles); }
void PreferencesService::setExcludedFiles(const QStringList& paths) {
  write(kExcludedFiles, paths);
}
QStringList PreferencesService::projectRoots() const { return readList(kProjectRoots); }
void PreferencesService::setProjectRoots(const QStringList& folders) {
  write(kProjectRoots, folders);
}
int PreferencesService::projectIdleDays() const { return readInt(kProjectIdleDays, 30); }
void PreferencesService::setProjectIdleDays(int days) { write(kProjectIdleDays, days); }
int PreferencesService::quarantineKeepDays() const { return readInt(kQuarantineKeepDays, 30); }
void PreferencesService::setQuarantineKeepDays(int days) { write(kQuarantineKeepDays, days); }
bool PreferencesService::ambientLayer() const { return readBool(kAmbientLayer, true); }
void PreferencesService::setAmbientLayer(bool value) { write(kAmbientLayer, value); }
bool PreferencesService::hasCompletedOnboarding() const {
  return readBool(kHasCompletedOnboarding, false);
}
void PreferencesService::setHasCompletedOnboarding() { write(kHasCompletedOnboarding, true); }

std::optional<double> PreferencesService::windowWidth() const { return readDouble(kWindowWidth); }
std::optional<double> PreferencesService::windowHeight() const { return readDouble(kWindowHeight); }
std::optional<double> PreferencesService::windowX() const { return readDouble(kWindowX); }
std::optional<double> PreferencesService::windowY() const { return readDouble(kWindowY); }
void PreferencesService::setWindowBounds(double width, double height, double x, double y) {
  write(kWindowWidth, width);
  write(kWindowHeight, height);
  write(kWindowX, x);
  write(kWindowY, y);
}
bool PreferencesService::windowMaximized() const { return readBool(kWindowMaximized, false); }
void PreferencesService::setWindowMaximized(bool value) { write(kWindowMaximized, value); }

QString PreferencesService::portalUrl() const {
  return readString(kPortalPreferenceKey, kDefaultPortalUrl);
}

void PreferencesService::keepSoundForEarlierProfiles() {
  if (!store_.contains(kSoundEffects) && hasCompletedOnboarding()) setSoundEffects(true);
}

void PreferencesService::resetAllSettings() {
  for (const QString& key : resetKeys()) store_.remove(key);
  // The sound switch then shows off; stored so, the next start does not turn it on.
  store_.setValue(kSoundEffects, false);
  for (const QString& key : resetKeys()) emit changed(key);
}

void PreferencesService::keepSoundAsShown() {
  if (!store_.contains(kSoundEffects)) setSoundEffects(soundEffects());
}

void PreferencesService::write(const QString& key, const QVariant& value) {
  store_.setValue(key, value);
  emit changed(key);
}

void PreferencesService::erase(const QString& key) {
  store_.remove(key);
  emit changed(key);
}

}  // namespace zt::app
