#pragma once

// Pseudo file systems that a walk never enters: their files are views of the kernel, not data
// (/proc/kcore would otherwise be the largest file of "/").

#include <sys/types.h>

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace zt::files {

// True for the file-system type names of pseudo file systems ("proc", "sysfs", ...).
bool is_pseudo_fs_type(std::string_view type);

// The mount points of pseudo file systems in a mount table in the format of
// /proc/self/mountinfo (octal escapes in the mount point decoded).
std::vector<std::string> pseudo_mount_points(std::string_view mountinfo);

// True for the magic number that statfs reports for a pseudo file system.
bool is_pseudo_fs_magic(long magic);

// The devices of the pseudo file systems mounted on this machine, read once when made.
// A folder whose device is in the set, or whose statfs magic names a pseudo file system, is
// not entered.
class PseudoFileSystems {
 public:
  PseudoFileSystems();  // reads the mount table of this process
  explicit PseudoFileSystems(const std::vector<std::string>& mountPoints);

  bool contains(int dirFd, dev_t device) const;

 private:
  std::unordered_set<dev_t> devices_;
};

}  // namespace zt::files
