#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/temp_dir.h"

namespace zt::testing {

inline std::string apps_fixture(const std::string& relative) {
  std::ifstream in(std::string(ZT_FIXTURES_DIR "/apps/") + relative, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// Sets the modification time of `path` itself (links not followed).
inline void set_mtime(const std::filesystem::path& path, std::time_t seconds) {
  const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
  ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

// A bundle folder `relative` with the given Info.plist fixture (none when empty).
inline std::filesystem::path make_bundle(const TempDir& dir, const std::string& relative,
                                         const std::string& infoFixture = {}) {
  const auto bundle = dir.mkdir(relative);
  std::filesystem::create_directories(bundle / "Contents");
  if (!infoFixture.empty()) {
    dir.write(relative + "/Contents/Info.plist", apps_fixture(infoFixture));
  }
  return bundle;
}

}  // namespace zt::testing
