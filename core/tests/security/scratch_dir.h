#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace zt::testing {

// A folder inside the build tree: its paths hold none of the places the heuristics look for
// ("/tmp/", "/Downloads/", "LaunchAgents/"), unlike the system's temporary folder.
class ScratchDir {
 public:
  ScratchDir() {
    std::filesystem::create_directories(std::string(ZT_BINARY_DIR) + "/scratch");
    std::string pattern = std::string(ZT_BINARY_DIR) + "/scratch/heuristics-XXXXXX";
    path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

  std::string write(const std::string& relative, const std::string& content,
                    bool executable = false) const {
    const auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    if (executable) {
      std::filesystem::permissions(file, std::filesystem::perms::owner_exec,
                                   std::filesystem::perm_options::add);
    }
    return file.string();
  }

 private:
  std::filesystem::path path_;
};

}  // namespace zt::testing
