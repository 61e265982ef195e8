#include "features/app_update/services/update_folder_picker.h"

#include "shared/utils/file_picker.h"

namespace zt::app {

void pickUpdateFolder(const QString& dialogTitle, const QString& initialDirectory,
                      std::function<void(kit::FolderPick)> answer) {
  try {
    FileChooser::current().pickFolderIn(dialogTitle, initialDirectory,
                                        [answer](std::optional<QString> path) {
                                          answer(kit::FolderPick{std::move(path), std::nullopt});
                                        });
  } catch (const std::exception& error) {
    answer(kit::FolderPick{std::nullopt, QString::fromUtf8(error.what())});
  }
}

}  // namespace zt::app
