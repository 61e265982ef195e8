#pragma once

#include <set>
#include <string>

#include "engines/cleaner_engine.h"

namespace zt::cleaner {

// The paths one scan has offered so far, so that no file is offered, or counted, by two
// categories: an item whose path or further paths lie inside, hold or repeat a path that an
// earlier category offered is left out. Within one category only a repeated path is left out;
// how a family nests its own items is its own design. Paths that are not absolute (the tools'
// own item names) only meet when they are equal.
class OfferedPaths {
 public:
  // Paths no category may offer, nor anything inside or above them: they count as offered
  // before the scan.
  void keep_out(const std::filesystem::path& path);
  // True, with the item's paths remembered, when none of them meets an offered path.
  bool offer_once(const JunkItem& item);
  // Ends the current category: the categories after it may not meet its paths.
  void end_category();

 private:
  bool meets(const std::string& path) const;

  std::set<std::string> earlier_;
  std::set<std::string> current_;
};

}  // namespace zt::cleaner
