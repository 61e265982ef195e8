#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zt::platform {

// One line of the mount table.
struct MountEntry {
  std::uint64_t id = 0;
  dev_t device = 0;
  std::string mountPoint;
  std::string type;
};

// The lines of a mount table in the format of /proc/self/mountinfo, in its order, with the
// octal escapes of the mount points decoded.
std::vector<MountEntry> parse_mount_info(std::string_view text);

// This process's mount table; empty when it cannot be read.
std::vector<MountEntry> read_mount_info();

// Which mounted file system holds a folder, and where it is mounted. Two folders on one mount
// can exchange entries by renaming; folders on different mounts cannot, even when both mounts
// show the same file system.
class MountTable {
 public:
  virtual ~MountTable() = default;
  // The id of the mount that holds the folder open at `folderFd`, whose real path is `folder`.
  virtual std::optional<std::uint64_t> mount_of(int folderFd,
                                                const std::filesystem::path& folder) const = 0;
  // The top folder of the mount with that id.
  virtual std::optional<std::filesystem::path> top_of(std::uint64_t mountId) const = 0;
  // The top folders of every mount a trash may lie on, in the table's order; mounts made on
  // first access (autofs) are left out, so that listing them mounts nothing.
  virtual std::vector<std::filesystem::path> tops() const = 0;
};

// The running system's mounts.
const MountTable& system_mount_table();

}  // namespace zt::platform
