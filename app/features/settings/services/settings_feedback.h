#pragma once

#include <QString>
#include <functional>

#include "core/shell/services/sound_service.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::settings {

// What the settings page says and plays through the shell: toasts (successes only while
// notifications are on; errors, which answer what the user just did, always), the switches
// of the toast and sound services, and the sound preview, which plays even while sounds
// are off.
class SettingsFeedback {
 public:
  using Text = std::function<QString(const AppLocalizations&)>;
  virtual ~SettingsFeedback() = default;
  virtual void success(Text text) = 0;
  virtual void error(Text text) = 0;
  virtual void setToastsEnabled(bool on) = 0;
  virtual void setSoundsEnabled(bool on) = 0;
  // `done` follows once the effect has played (or failed to).
  virtual void preview(SoundEffect effect, std::function<void()> done) = 0;
};

// The shell's notification and sound services.
class ShellSettingsFeedback final : public SettingsFeedback {
 public:
  void success(Text text) override;
  void error(Text text) override;
  void setToastsEnabled(bool on) override;
  void setSoundsEnabled(bool on) override;
  void preview(SoundEffect effect, std::function<void()> done) override;
};

}  // namespace zt::app::settings
