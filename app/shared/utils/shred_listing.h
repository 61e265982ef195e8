#pragma once

#include <QString>
#include <variant>

namespace zt::app {

// Why a path may not go on a shredder's list.
enum class ShredRefusal {
  notAFile,    // missing, a folder or not a regular file
  otherNames,  // the file has other names (hard links)
};

// The size of the file at `path` when a shredder may list it, else why not. It must be a
// regular file (a link is followed) with no other names: shredding one name of a file with
// hard links would leave its data readable under the others, so the shred refuses it, and
// refusing it here already keeps the confirmation's count true.
std::variant<qint64, ShredRefusal> shredListing(const QString& path);

}  // namespace zt::app
