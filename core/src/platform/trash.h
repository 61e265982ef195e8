#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "helpers/result.h"

namespace zt::platform {

struct TrashError {
  std::string message;
};

// Where an entry went in the Trash.
using TrashResult = helpers::Result<std::filesystem::path, TrashError>;

// An entry to move: the folder that holds it, opened without following a link on the way,
// that folder's path, and the entry's name in it.
struct TrashEntry {
  int folderFd = -1;
  std::filesystem::path folder;
  std::string name;
  // The open folder's real path, when the caller has just read it; read again when empty.
  std::filesystem::path realFolder = {};

  std::filesystem::path path() const { return folder / name; }
};

// Moves made together. Staging an entry claims its name in the Trash and writes its record;
// committing saves every staged record to disk in one go and only then moves the entries, so
// a crash at any point leaves no entry in the Trash without its record (at worst a record
// whose entry never moved, which Trash viewers pass over). Entries are moved as themselves:
// a link goes to the Trash as a link, never what it points to.
class TrashBatch {
 public:
  virtual ~TrashBatch() = default;
  // The entry stays where it is until the next commit; an error leaves nothing behind.
  virtual std::optional<TrashError> stage(const TrashEntry& entry) = 0;
  // Saves the staged records, then moves the staged entries: one result each, in the order
  // they were staged. An entry that is no longer the one staged stays where it is.
  virtual std::vector<TrashResult> commit() = 0;
  // Saves the moves of the commits so far. Their records are saved already, so should this
  // fail, a crash could at worst put an entry back where it was, beside its record.
  virtual void finish() = 0;
};

// A trash folder as it is now, with the folder above it that is trusted as named: the home
// trash's folder as the settings name it, or the top folder of the volume it lies on.
struct TrashFolder {
  std::filesystem::path folder;
  std::filesystem::path trusted;

  bool operator==(const TrashFolder&) const = default;
};

// The user's Trash.
class Trash {
 public:
  virtual ~Trash() = default;
  virtual std::unique_ptr<TrashBatch> begin_batch() = 0;
  // Every trash folder of the user's that moves may have filled and that is there now (none
  // is made), each once: the home trash first, then those at the tops of the volumes.
  virtual std::vector<TrashFolder> folders() = 0;
  // Moves one entry, named by its path, in a batch of its own.
  TrashResult move_to_trash(const std::filesystem::path& path);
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
