#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cleaner/clean_executor.h"
#include "platform/trash.h"

namespace zt::cleaner {

// What emptying the trash folders did.
struct TrashEmptying {
  std::uint64_t freedBytes = 0;
  std::vector<std::string> removedPaths;  // the entries of files/ that went
  std::vector<std::string> failures;      // one line each, names shown escaped
  std::vector<std::string> keptTrashes;   // the trash folders not emptied entirely
  // Why each of them stayed, as a code the interface words: "linkOrNotFolder", "notYours",
  // "noPermission" or "notOpened" (refused whole, nothing in it touched), or "entriesLeft"
  // (some of its entries could not be removed).
  std::vector<std::string> keptReasons;
};

// Empties each trash folder for good: the entries of its files/ folder go as a clean deletes
// them, reached through folders opened without following a link below the folder trusted as
// named; then the records in info/ whose entry went, expunged/ and the directorysizes cache.
// A trash folder, or a files/, info/ or expunged/ folder in it, that is a link (or not a
// folder, or someone else's) is refused whole with its reason, and nothing in it is touched.
TrashEmptying empty_trash_folders(const std::vector<platform::TrashFolder>& folders,
                                  const CleanHooks& hooks = {});

}  // namespace zt::cleaner
