#pragma once

#include <QString>
#include <memory>

class QObject;

namespace zt::app {

class LocaleNotifier;
class PreferenceKeyValueStore;
class PreferencesService;
class QtTranslations;
class ReduceMotionNotifier;
class ShellSettings;
class SystemAppearance;
class ThemeModeNotifier;
class WindowBoundsStore;
namespace records {
class ActivityNotifier;
}  // namespace records

// The services the whole application shares, every one reading and writing the single
// preference service that the start sequence created: the shell's settings, the theme mode,
// reduced motion, the language, the activity log, the window's geometry and the switches of
// the sound and toast services. The pages take what they share from the provider scope.
class AppServices {
 public:
  AppServices(PreferencesService& preferences, std::unique_ptr<SystemAppearance> appearance);
  ~AppServices();
  AppServices(const AppServices&) = delete;
  AppServices& operator=(const AppServices&) = delete;

  // The services the start installed. Before that (views opened by tests), services over a
  // store in memory.
  static AppServices& shared();
  static bool isInstalled();
  // Makes `services` the shared ones and binds the process-wide scopes to them: the shell
  // (router, sidebar, ambient layer, brightness), the language and the motion flag.
  static void install(std::unique_ptr<AppServices> services);

  PreferencesService& preferences() const { return preferences_; }
  std::shared_ptr<ShellSettings> shellSettings() const { return shellSettings_; }
  ThemeModeNotifier& themeMode() const { return *themeMode_; }
  ReduceMotionNotifier& reduceMotion() const { return *reduceMotion_; }
  LocaleNotifier& locale() const { return *locale_; }
  records::ActivityNotifier& activity() const { return *activity_; }
  WindowBoundsStore& windowBounds() const { return *windowBounds_; }

  // The notifications and sound-effects preferences together with the switches of the
  // toast and sound services they gate.
  void setNotifications(bool on);
  void setSoundEffects(bool on);
  // Once per start, when the first frame is drawn: the toast switch from the notifications
  // preference; earlier profiles keep their sounds; the sound switch from sound effects.
  void applyServiceSwitches();

 private:
  void bindProcessScopes();
  void followPreference(const QString& key);

  PreferencesService& preferences_;
  std::unique_ptr<SystemAppearance> appearance_;
  std::unique_ptr<PreferenceKeyValueStore> textStore_;  // theme mode and reduced motion
  std::shared_ptr<ShellSettings> shellSettings_;
  std::unique_ptr<ThemeModeNotifier> themeMode_;
  std::unique_ptr<ReduceMotionNotifier> reduceMotion_;
  std::unique_ptr<LocaleNotifier> locale_;
  std::unique_ptr<records::ActivityNotifier> activity_;
  std::unique_ptr<WindowBoundsStore> windowBounds_;
  std::unique_ptr<QtTranslations> qtTranslations_;  // Qt's own texts in the language in force
  std::unique_ptr<QObject> bindings_;  // parent of the connections to the process scopes
};

}  // namespace zt::app
