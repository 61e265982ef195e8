#include "helpers/dir_entries.h"

#include <sys/stat.h>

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

}  // namespace zt::helpers
