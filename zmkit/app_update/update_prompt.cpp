#include "app_update/update_prompt.h"

#include <algorithm>

namespace zt::kit {

bool UpdatePrompt::canSkip() const {
  return (kind == UpdatePromptKind::available || kind == UpdatePromptKind::failed) && release &&
         !release->isCritical;
}

bool UpdatePrompt::hasInstaller(const InstallContext& context) const {
  return release && !downloadsFor(*release, context).isEmpty();
}

UpdatePrompt resolveUpdatePrompt(const AppUpdateState& state,
                                 const std::optional<QString>& postponedVersion) {
  UpdatePrompt prompt;
  if (state.updatesManagedBySystem || !state.availableUpdate) return prompt;
  const AppVersion& release = *state.availableUpdate;
  const bool postponed = postponedVersion && *postponedVersion == release.version;
  switch (state.status) {
    case UpdateStatus::error:
      prompt.kind = UpdatePromptKind::failed;
      prompt.error = state.error;
      break;
    case UpdateStatus::downloading:
      prompt.kind = UpdatePromptKind::downloading;
      prompt.progress = std::clamp(state.downloadProgress, 0.0, 1.0);
      break;
    case UpdateStatus::downloaded:
      if (postponed) return prompt;
      prompt.kind = UpdatePromptKind::downloaded;
      prompt.installerPath = state.downloadedInstallerPath;
      break;
    case UpdateStatus::unknown:
    case UpdateStatus::upToDate:
      return prompt;
    case UpdateStatus::checking:
    case UpdateStatus::updateAvailable:
      if (release.isCritical) {
        prompt.kind = UpdatePromptKind::critical;
      } else if (postponed) {
        return prompt;
      } else {
        prompt.kind = UpdatePromptKind::available;
      }
      break;
  }
  prompt.release = release;
  return prompt;
}

}  // namespace zt::kit
