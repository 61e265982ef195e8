#pragma once

#include "app_update/update_download_session.h"

namespace zt::app {

// The download dialog's folder chooser: the application's chooser, opened in the folder
// shown. Answers the chosen folder, or nothing when cancelled.
void pickUpdateFolder(const QString& dialogTitle, const QString& initialDirectory,
                      std::function<void(kit::FolderPick)> answer);

}  // namespace zt::app
