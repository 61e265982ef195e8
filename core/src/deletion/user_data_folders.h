#pragma once

#include <filesystem>
#include <vector>

#include "deletion/path_components.h"

namespace zt::deletion {

// The folders of the user's own data that the deletion check guards, built from one form of
// the home folder and the environment, afresh at each call.
struct UserDataFolders {
  // Refused as a whole; what lies inside them stays deletable.
  std::vector<PathComponents> roots;
  // Folders in which a direct sub-folder whose name holds this application's name is this
  // application's data.
  std::vector<PathComponents> containers;
};

UserDataFolders user_data_folders(const std::filesystem::path& home);

// The folders that hold the user's own files (Desktop, Documents, Downloads, Music, Pictures,
// Videos, Templates, Public): where user-dirs.dirs puts them, else at their usual names.
std::vector<std::filesystem::path> user_content_folders(const std::filesystem::path& home);

// The user's download folder: where user-dirs.dirs in the configuration folder `config` puts
// it, else ~/Downloads.
std::filesystem::path user_download_folder(const std::filesystem::path& home,
                                           const std::filesystem::path& config);

}  // namespace zt::deletion
