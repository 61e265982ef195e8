#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

namespace zt::platform {

// A file as the file system knows it, whatever name it is reached by.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;

  auto operator<=>(const FileIdentity&) const = default;
};

// The command line of every running process (program as started, then each argument; invalid
// UTF-8 replaced; an empty list when it cannot be read), in the order of one snapshot.
std::vector<std::vector<std::string>> running_process_command_lines();

// The regular files that running processes hold open, as far as their descriptor tables can be
// read: those of another user's processes stay unknown without privileges.
std::vector<FileIdentity> open_file_identities();

}  // namespace zt::platform
