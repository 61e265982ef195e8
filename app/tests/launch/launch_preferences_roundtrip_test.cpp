// What App writes through its preference service is exactly what the host reads at the
// next launch: theme, language and the five window keys, in this run and after a restart.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "core/preferences/locale_notifier.h"
#include "core/preferences/preference_key_value_store.h"
#include "core/preferences/preferences_service.h"
#include "core/shell/preference_window_bounds.h"
#include "core/shell/window_config.h"
#include "core/shell/window_manager.h"
#include "core/theme/system_appearance.h"
#include "core/theme/theme_mode_notifier.h"
#include "services/preference_store_location.h"
#include "window/launch_preferences.h"

namespace zt::app {
namespace {

// A window that only reports its geometry.
struct StillWindow : WindowManager {
  QRect geometry;
  bool maximized = false;
  bool ensureInitialized() override { return true; }
  bool setMinimumSize(int, int) override { return true; }
  bool setTitle(const QString&) override { return true; }
  bool show() override { return true; }
  bool focus() override { return true; }
  bool isMaximized() const override { return maximized; }
  void setMaximized(bool m) override { maximized = m; }
  QRect bounds() const override { return geometry; }
};

// The preference file as a new process parses it: a copy that no settings object of this
// process has cached.
class FileCopyReader : public host::PreferenceReader {
 public:
  explicit FileCopyReader(const QString& copy) : settings_(copy, QSettings::IniFormat) {}
  QVariant value(const QString& key) override {
    return settings_.value(zmkit::prefixedPreferenceKey(key));
  }

 private:
  QSettings settings_;
};

host::LaunchPreferences afterRestart(QTemporaryDir& folder) {
  const QString file = QSettings(QSettings::NativeFormat, QSettings::UserScope,
                                 QString::fromLatin1(zmkit::kPreferenceOrganization),
                                 QString::fromLatin1(zmkit::kPreferenceApplication))
                           .fileName();
  static int copies = 0;
  const QString copy = folder.filePath(QStringLiteral("copy-%1.conf").arg(++copies));
  EXPECT_TRUE(QFile::copy(file, copy)) << file.toStdString();
  FileCopyReader reader(copy);
  return host::readLaunchPreferences(reader);
}

class LaunchPreferencesRoundTrip : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const char* key : {"theme_mode", "app_locale", "window_width", "window_height", "window_x",
                            "window_y", "window_maximized"}) {
      store.remove(QString::fromLatin1(key));
    }
  }

  SettingsPreferenceStore store;
  PreferencesService preferences{store};
  QTemporaryDir folder;
};

TEST_F(LaunchPreferencesRoundTrip, ThemeLanguageAndBoundsReadBackInThisRunAndTheNext) {
  PreferenceKeyValueStore texts(store);
  FakeAppearance appearance;
  ThemeModeNotifier(texts, appearance).setThemeMode(QStringLiteral("light"));
  LocaleNotifier(store).setLocale(QStringLiteral("pt_BR"));
  StillWindow window;
  window.geometry = QRect(40, -12, 1280, 800);
  PreferenceWindowBounds bounds(preferences);
  WindowConfig::saveBounds(window, bounds);

  host::SettingsPreferenceReader live;
  for (const host::LaunchPreferences& read :
       {host::readLaunchPreferences(live), afterRestart(folder)}) {
    EXPECT_EQ(read.themeMode, QStringLiteral("light"));
    EXPECT_EQ(read.appLocale, QStringLiteral("pt"));
    EXPECT_EQ(read.windowWidth, 1280.0);
    EXPECT_EQ(read.windowHeight, 800.0);
    EXPECT_EQ(read.windowX, 40.0);
    EXPECT_EQ(read.windowY, -12.0);
    EXPECT_FALSE(read.windowMaximized);
  }
  // And App reads its own values back with their types after the restart too.
  EXPECT_EQ(preferences.windowWidth(), 1280.0);
  EXPECT_FALSE(preferences.windowMaximized());
}

TEST_F(LaunchPreferencesRoundTrip, AMaximisedWindowStoresOnlyItsFlagOverTheLastBounds) {
  PreferenceWindowBounds bounds(preferences);
  StillWindow window;
  window.geometry = QRect(10, 20, 1000, 700);
  WindowConfig::saveBounds(window, bounds);
  window.maximized = true;
  window.geometry = QRect(0, 0, 1920, 1050);
  WindowConfig::saveBounds(window, bounds);

  host::SettingsPreferenceReader live;
  for (const host::LaunchPreferences& read :
       {host::readLaunchPreferences(live), afterRestart(folder)}) {
    EXPECT_TRUE(read.windowMaximized);
    EXPECT_EQ(read.windowWidth, 1000.0);
    EXPECT_EQ(read.windowHeight, 700.0);
    EXPECT_EQ(read.windowX, 10.0);
    EXPECT_EQ(read.windowY, 20.0);
  }
}

}  // namespace
}  // namespace zt::app
