#include "helpers/dir_entries.h"

namespace zt::helpers {

std::vector<std::filesystem::directory_entry> readable_dir_entries(const std::filesystem::path& dir,
                                                                   std::error_code& error) {
  std::filesystem::directory_iterator listing(dir, error);
  if (error) {
    return {};
  }
  return readable_dir_entries(std::move(listing));
}

}  // namespace zt::helpers
