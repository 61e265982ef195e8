#pragma once

// Hard links: one file may have several names. The file engines count each file once, under
// the first of its names that the walk meets (as du does); its other names add nothing, and
// removing one of them frees nothing while another remains.

#include <sys/stat.h>

#include <cstddef>
#include <optional>
#include <unordered_map>

namespace zt::files {

// Which file a name leads to.
struct FileId {
  dev_t device = 0;
  ino_t inode = 0;

  static FileId of(const struct stat& status) { return {status.st_dev, status.st_ino}; }
  bool operator==(const FileId&) const = default;
};

struct FileIdHash {
  std::size_t operator()(const FileId& id) const;
};

// True when the file has names besides the one it was reached by, wherever they are.
inline bool has_other_names(nlink_t links) { return links > 1; }

// The first names met of the files that have more than one. Fed the names in walk order, each
// with the place of its entry in the caller's list, it answers the place of the file's first
// name for every later name, and nothing for a first name or a file with one name.
class FirstNames {
 public:
  std::optional<std::size_t> earlier(const FileId& id, nlink_t links, std::size_t place);

 private:
  std::unordered_map<FileId, std::size_t, FileIdHash> first_;
};

// What removing a whole folder frees: a file's bytes go only with its last name, so a file
// counts once all its names have been met inside, and never while one lies outside. Fed every
// name the walk meets, it answers true for the name that completes its file.
class NamesWithin {
 public:
  bool completes(const FileId& id, nlink_t links);

 private:
  std::unordered_map<FileId, nlink_t, FileIdHash> met_;
};

}  // namespace zt::files
