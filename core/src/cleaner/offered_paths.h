#pragma once

#include <set>
#include <string>

#include "engines/cleaner_engine.h"

namespace zt::cleaner {

// The paths one scan has offered so far, so that no file is offered, or counted, twice: an item
// whose path or further paths repeat an offered path, lie inside one or hold one is left out.
// Paths that are not absolute (the tools' own item names) only repeat when they are equal.
class OfferedPaths {
 public:
  // True, with the item's paths remembered, when none of them meets a path offered before.
  bool offerOnce(const JunkItem& item);

 private:
  bool meets(const std::string& path) const;

  std::set<std::string> paths_;
};

}  // namespace zt::cleaner
