#pragma once

// Paths longer than the system takes in one call (PATH_MAX, 4,096 bytes with the closing NUL).
// A walk reaches files that deep through the folders it holds open; a path handed over by name
// is reached the same way: its folder opened one component at a time, and the entry named
// relative to that folder with the *at calls.

#include <fcntl.h>

#include <string>
#include <string_view>

#include "helpers/result.h"
#include "helpers/unique_fd.h"

namespace zt::helpers {

// Where a path's entry is for the *at calls: `folder()` with `name()`. A path that fits in one
// call is AT_FDCWD and the path itself, so nothing changes for it; a longer one is its folder,
// opened component by component as a call on the whole path would resolve it (a link on the
// way followed, ".." taken as the system takes it), and its last component.
class PathAt {
 public:
  int folder() const { return held_.valid() ? held_.get() : AT_FDCWD; }
  const char* name() const { return held_.valid() ? lastName_.c_str() : path_->c_str(); }

 private:
  friend Result<PathAt, int> path_at(const std::string& path);
  Result<PathAt, int> path_at(std::string&& path) = delete;
  const std::string* path_ = nullptr;
  UniqueFd held_;
  std::string lastName_;
};

// `path` must outlive the answer. The error number when the path holds a NUL byte or is empty
// (ENOENT, as the system answers a name that names nothing) or a folder on the way of a long
// path cannot be opened.
Result<PathAt, int> path_at(const std::string& path);
Result<PathAt, int> path_at(std::string&& path) = delete;

}  // namespace zt::helpers
