#include "helpers/dir_entries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>

namespace zt::helpers {

std::vector<std::filesystem::directory_entry> readable_dir_entries(const std::filesystem::path& dir,
                                                                   std::error_code& error) {
  std::filesystem::directory_iterator listing(dir, error);
  if (error) {
    return {};
  }
  return readable_dir_entries(std::move(listing));
}

bool is_folder(const std::filesystem::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::vector<std::string> entry_names_at(int folderFd) {
  std::vector<std::string> names;
  const int listingFd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listingFd < 0) return names;
  DIR* listing = ::fdopendir(listingFd);
  if (listing == nullptr) {
    ::close(listingFd);
    return names;
  }
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(listing);
  return names;
}

}  // namespace zt::helpers
