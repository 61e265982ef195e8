#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <variant>

namespace zt::app {

// Why a path may not go on a shredder's list.
enum class ShredRefusal {
  notAFile,    // missing, a folder or not a regular file
  otherNames,  // the file has other names (hard links)
  link,        // the path is a symbolic link
};

// A file a shredder may list.
struct ShredListable {
  qint64 sizeBytes = 0;
  // Which file it is (device and inode): one file is listed once, however its path is spelt.
  QString fileKey;
};

// The size of the file at `path` when a shredder may list it, else why not. It must be a
// regular file with no other names, named by the path itself: the shred refuses a link, and
// shredding one name of a file with hard links would leave its data readable under the
// others. Refusing both here keeps the confirmation's count what the shred will destroy.
// `path` is a path text (shared/utils/path_text.h).
std::variant<ShredListable, ShredRefusal> shredListing(const QString& path);

using ShredListing = std::function<std::variant<ShredListable, ShredRefusal>(const QString&)>;

// A batch of entered paths sorted by what a shredder does with them.
struct ShredBatch {
  struct Entry {
    QString path;
    ShredListable file;
  };
  QList<Entry> listable;   // in the order entered, each file once and none of `listedKeys`
  QStringList otherNames;  // refused: files with other names
  QStringList links;       // refused: symbolic links
};
ShredBatch sortShredPaths(const QStringList& paths, const ShredListing& listing,
                          QSet<QString> listedKeys);

}  // namespace zt::app
