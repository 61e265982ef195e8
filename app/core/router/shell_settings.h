#pragma once

#include <QString>
#include <optional>

namespace zt::app {

// The preferences the router and the shell read: whether onboarding is done, the sidebar's
// starting state and the ambient layer. The start sequence hands in the preference service.
class ShellSettings {
 public:
  virtual ~ShellSettings() = default;
  virtual bool hasCompletedOnboarding() const = 0;
  virtual bool sidebarExpanded() const = 0;
  // None when the stored value cannot be read.
  virtual std::optional<bool> ambientLayer() const = 0;
  virtual void setAmbientLayer(bool on) = 0;
  // The settings file that cannot be written, once that is known; nothing while settings
  // are saved.
  virtual std::optional<QString> unsavablePlace() const = 0;
};

// Settings kept in memory: the stand-in until the preference service is wired, and the
// fake of tests.
class MemoryShellSettings : public ShellSettings {
 public:
  bool onboardingDone = true;
  bool expanded = true;
  std::optional<bool> ambient = true;
  std::optional<QString> unsavable;

  bool hasCompletedOnboarding() const override { return onboardingDone; }
  bool sidebarExpanded() const override { return expanded; }
  std::optional<bool> ambientLayer() const override { return ambient; }
  void setAmbientLayer(bool on) override { ambient = on; }
  std::optional<QString> unsavablePlace() const override { return unsavable; }
};

}  // namespace zt::app
