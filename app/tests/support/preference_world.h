#pragma once

// The preferences a page test works over: a store in memory with the theme and language
// notifiers on it, and the start-at-login switch on a temporary home.

#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "core/login_item/launch_at_login.h"
#include "core/preferences/locale_notifier.h"
#include "core/preferences/preference_key_value_store.h"
#include "core/preferences/preference_store.h"
#include "core/preferences/preferences_service.h"
#include "core/theme/reduce_motion_notifier.h"
#include "core/theme/system_appearance.h"
#include "core/theme/theme_mode_notifier.h"

namespace zt::test {

struct PreferenceWorld {
  static QProcessEnvironment environmentWithHome(const QString& home) {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("HOME"), home);
    return environment;
  }

  QTemporaryDir home;
  QProcessEnvironment environment = environmentWithHome(home.path());
  app::MemoryPreferenceStore store;
  app::PreferencesService preferences{store};
  app::PreferenceKeyValueStore textStore{store};
  app::FakeAppearance appearance;
  app::ThemeModeNotifier themeMode{textStore, appearance};
  app::ReduceMotionNotifier reduceMotion{textStore, appearance};
  app::LocaleNotifier locale{store};
  zmkit::MethodMessenger messenger;
  app::login_item::LaunchAtLogin launchAtLogin{QStringLiteral("linux"), environment,
                                               QStringLiteral("/opt/zt/zelmor-tarvo"), messenger};
  app::login_item::LaunchAtLoginNotifier launchAtLoginNotifier{
      launchAtLogin, [this](bool on) { preferences.setLaunchAtLogin(on); }};
};

}  // namespace zt::test
