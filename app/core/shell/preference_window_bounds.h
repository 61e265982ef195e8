#pragma once

#include "core/preferences/preferences_service.h"
#include "core/shell/window_config.h"

namespace zt::app {

// The window's geometry in the preference service's five window keys, where the host reads
// it at the next launch.
class PreferenceWindowBounds final : public WindowBoundsStore {
 public:
  explicit PreferenceWindowBounds(PreferencesService& preferences) : preferences_(preferences) {}

  void setWindowBounds(const QRect& bounds) override {
    preferences_.setWindowBounds(bounds.width(), bounds.height(), bounds.x(), bounds.y());
  }
  void setWindowMaximized(bool maximized) override { preferences_.setWindowMaximized(maximized); }

 private:
  PreferencesService& preferences_;
};

}  // namespace zt::app
