#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/preferences/preference_store.h"

namespace zt::app {

enum class ThemeModePreference { Light, Dark, System };

// The typed front of the preference store: one getter and setter per preference with its
// key and default. A stored value of the wrong type reads as the default (with a warning).
// Creating the service removes retired keys. Every write through the service, a reset and
// an import included, is announced with `changed(key)`: whatever holds a value read from
// here re-reads that key, so the change reaches it without a restart.
class PreferencesService : public QObject {
  Q_OBJECT
 public:
  explicit PreferencesService(PreferenceStore& store, QObject* parent = nullptr);
  ~PreferencesService() override;

  static const QString kDefaultPortalUrl;
  // The keys `resetAllSettings` removes, in order.
  static const QStringList& resetKeys();

  PreferenceStore& store() const { return store_; }

  // "light", "dark" or "system".
  static QString themeModeName(ThemeModePreference mode);
  ThemeModePreference themeMode() const;
  void setThemeMode(ThemeModePreference mode);
  bool sidebarExpanded() const;
  void setSidebarExpanded(bool value);
  bool launchAtLogin() const;
  void setLaunchAtLogin(bool value);
  bool notifications() const;
  void setNotifications(bool value);
  bool soundEffects() const;
  void setSoundEffects(bool value);
  int scanDepth() const;  // 0 quick, 1 standard, 2 deep
  void setScanDepth(int value);
  bool includeHiddenFiles() const;
  void setIncludeHiddenFiles(bool value);
  int downloadsOldDays() const;
  void setDownloadsOldDays(int days);
  int autoScanSchedule() const;  // 0 off, 1 daily, 2 weekly, 3 monthly
  void setAutoScanSchedule(int value);
  bool deleteToTrash() const;
  void setDeleteToTrash(bool value);
  bool realtimeMonitoring() const;
  void setRealtimeMonitoring(bool value);
  bool malwareScanOnDownload() const;
  void setMalwareScanOnDownload(bool value);
  bool privacyAuditOnLaunch() const;
  void setPrivacyAuditOnLaunch(bool value);
  bool auditOnLaunch() const;
  void setAuditOnLaunch(bool value);
  QString defaultScanRange() const;  // empty: automatic
  void setDefaultScanRange(const QString& value);
  int portScanTimeout() const;  // seconds
  void setPortScanTimeout(int seconds);
  bool showManufacturerInfo() const;
  void setShowManufacturerInfo(bool value);
  bool debugLogging() const;
  void setDebugLogging(bool value);
  QString reduceMotion() const;  // "on", "off" or "system"
  void setReduceMotion(const QString& value);
  QStringList excludedCategories() const;
  void setExcludedCategories(const QStringList& ids);
  QStringList excludedFiles() const;
  void setExcludedFiles(const QStringList& paths);
  QStringList projectRoots() const;
  void setProjectRoots(const QStringList& folders);
  int projectIdleDays() const;
  void setProjectIdleDays(int days);
  int quarantineKeepDays() const;
  void setQuarantineKeepDays(int days);
  bool ambientLayer() const;
  void setAmbientLayer(bool value);
  bool hasCompletedOnboarding() const;
  void setHasCompletedOnboarding();  // always stores true
  std::optional<double> windowWidth() const;
  std::optional<double> windowHeight() const;
  std::optional<double> windowX() const;
  std::optional<double> windowY() const;
  void setWindowBounds(double width, double height, double x, double y);
  bool windowMaximized() const;
  void setWindowMaximized(bool value);
  QString portalUrl() const;

  // An earlier profile that finished onboarding before the sound preference existed keeps
  // its sounds on.
  void keepSoundForEarlierProfiles();
  // Stores the sound switch as it shows now when it was never stored, so a later start does
  // not take the profile for an earlier one and turn sounds on behind a switch shown off.
  void keepSoundAsShown();
  // Removes the user's settings; keeps onboarding, language, window, records, account and
  // update keys. The sound switch is stored off, as it then shows.
  void resetAllSettings();
  // The settings file the store cannot keep its values in, once that is known (each start
  // then begins as the first did); nothing while settings are saved.
  std::optional<QString> unsavablePlace() const { return store_.unsavablePlace(); }

 signals:
  // A key was written or removed through the service.
  void changed(const QString& key);
  // The store has just found that it cannot keep its values (see unsavablePlace).
  void unsavable();

 private:
  void logUnsavable() const;
  void write(const QString& key, const QVariant& value);
  void erase(const QString& key);
  bool readBool(const QString& key, bool fallback) const;
  int readInt(const QString& key, int fallback) const;
  std::optional<double> readDouble(const QString& key) const;
  QString readString(const QString& key, const QString& fallback) const;
  QStringList readList(const QString& key) const;

  PreferenceStore& store_;
};

}  // namespace zt::app
