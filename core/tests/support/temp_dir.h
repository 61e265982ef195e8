#pragma once

#include <filesystem>
#include <string_view>

namespace zt::testing {

// A fresh folder below the system's temporary folder, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Creates the folder `relative` (with its parents) and returns its path.
  std::filesystem::path mkdir(std::string_view relative) const;
  // Writes `content` into the file `relative` (creating parents) and returns its path.
  std::filesystem::path write(std::string_view relative, std::string_view content,
                              bool executable = false) const;

 private:
  std::filesystem::path path_;
};

}  // namespace zt::testing
