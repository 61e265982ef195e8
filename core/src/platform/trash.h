#pragma once

#include <filesystem>
#include <string>

#include "helpers/result.h"

namespace zt::platform {

struct TrashError {
  std::string message;
};

// Where an entry went in the Trash.
using TrashResult = helpers::Result<std::filesystem::path, TrashError>;

// The user's Trash. Moving an entry moves the entry itself: a link goes to the Trash as a
// link, never what it points to.
class Trash {
 public:
  virtual ~Trash() = default;
  virtual TrashResult move_to_trash(const std::filesystem::path& path) = 0;
};

// The Trash in effect: the system's unless a test installed another.
Trash& trash();

// Installs another Trash for the lifetime of the guard (tests only; not thread-safe against
// concurrent installs).
class ScopedTrash {
 public:
  explicit ScopedTrash(Trash& replacement);
  ~ScopedTrash();
  ScopedTrash(const ScopedTrash&) = delete;
  ScopedTrash& operator=(const ScopedTrash&) = delete;

 private:
  Trash* previous_;
};

}  // namespace zt::platform
