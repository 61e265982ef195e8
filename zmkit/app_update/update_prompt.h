#pragma once

#include <QString>
#include <optional>

#include "app_update/app_update_state.h"
#include "app_update/install_context.h"

namespace zt::kit {

enum class UpdatePromptKind { none, available, critical, downloading, downloaded, failed };

// What the update bar offers for a state.
struct UpdatePrompt {
  UpdatePromptKind kind = UpdatePromptKind::none;
  std::optional<AppVersion> release;
  double progress = 0.0;
  std::optional<AppUpdateException> error;  // for `failed`
  std::optional<QString> installerPath;     // for `downloaded`

  // An offered or failed release that is not critical may be skipped.
  bool canSkip() const;
  // Whether the release has an installer for this copy.
  bool hasInstaller(const InstallContext& context) const;
};

// The prompt of a state; a release put off with "Later" is hidden unless it is critical.
UpdatePrompt resolveUpdatePrompt(const AppUpdateState& state,
                                 const std::optional<QString>& postponedVersion = std::nullopt);

}  // namespace zt::kit
