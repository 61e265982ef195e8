#pragma once

#include "core/preferences/preferences_service.h"
#include "core/router/shell_settings.h"

namespace zt::app {

// The shell's settings in the application's preference service.
class PreferenceShellSettings final : public ShellSettings {
 public:
  explicit PreferenceShellSettings(PreferencesService& preferences) : preferences_(preferences) {}

  bool hasCompletedOnboarding() const override { return preferences_.hasCompletedOnboarding(); }
  bool sidebarExpanded() const override { return preferences_.sidebarExpanded(); }
  // A value of the wrong type already reads as the default (on) inside the service.
  std::optional<bool> ambientLayer() const override { return preferences_.ambientLayer(); }
  void setAmbientLayer(bool on) override { preferences_.setAmbientLayer(on); }
  std::optional<QString> unsavablePlace() const override { return preferences_.unsavablePlace(); }

 private:
  PreferencesService& preferences_;
};

}  // namespace zt::app
