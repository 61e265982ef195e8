#pragma once

// An output is written to a hidden temporary file beside its target and moved onto it only
// when everything succeeded. The folder is opened once: the temporary file is created in it
// and moved within it, so a folder renamed or swapped for a link meanwhile cannot send the
// output elsewhere.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "coded_text/coded_failure.h"
#include "helpers/result.h"
#include "helpers/unique_fd.h"

namespace zt::tools {

// What the final move may put the output in place of.
class Replacing {
 public:
  // Nothing: whatever is at the target (a dangling link too, or a file that appeared while
  // the output was written) stays, and the commit fails with "outputExists".
  static Replacing nothing() { return Replacing(Kind::nothing); }
  // Whatever is at the target, for callers whose whole purpose is to replace it.
  static Replacing anything() { return Replacing(Kind::anything); }
  // Only this very file (an output written onto its own input); anything else stays.
  static Replacing only(const struct stat& file) {
    Replacing rule(Kind::sameFile);
    rule.device_ = file.st_dev;
    rule.inode_ = file.st_ino;
    return rule;
  }

  bool replaces_anything() const { return kind_ == Kind::anything; }
  // Whether the entry found at the target (its own status, not a link's target's) may go.
  bool allows(const struct stat& found) const {
    return kind_ == Kind::anything ||
           (kind_ == Kind::sameFile && found.st_dev == device_ && found.st_ino == inode_);
  }

 private:
  enum class Kind { nothing, anything, sameFile };
  explicit Replacing(Kind kind) : kind_(kind) {}
  Kind kind_;
  dev_t device_ = 0;
  ino_t inode_ = 0;
};

class TemporaryOutput {
 public:
  TemporaryOutput(helpers::UniqueFd folder, std::string folderPath, std::string name,
                  std::string targetName, helpers::UniqueFd fd)
      : folder_(std::move(folder)),
        folderPath_(std::move(folderPath)),
        name_(std::move(name)),
        targetName_(std::move(targetName)),
        fd_(std::move(fd)) {}
  TemporaryOutput(TemporaryOutput&& other) noexcept
      : folder_(std::move(other.folder_)),
        folderPath_(std::move(other.folderPath_)),
        name_(std::move(other.name_)),
        targetName_(std::move(other.targetName_)),
        fd_(std::move(other.fd_)),
        written_(other.written_),
        handedOver_(other.handedOver_),
        settled_(std::exchange(other.settled_, true)) {}
  TemporaryOutput& operator=(TemporaryOutput&&) = delete;
  TemporaryOutput(const TemporaryOutput&) = delete;
  ~TemporaryOutput() { discard(); }

  // The temporary file's path.
  std::string path() const;
  int fd() const { return fd_.get(); }

  // Appends everything (false with errno set on failure). Each completed stretch of a few
  // MiB is handed to storage at once, so the flush before the rename has little left to do.
  bool write(const unsigned char* data, std::size_t size);

  // Flushes the file to storage, closes it and moves it onto the target as `replacing`
  // allows, then flushes the folder. A failed flush or move gives "cannotWrite", an entry
  // at the target that may not be replaced "outputExists"; either way the temporary file is
  // removed and the target left as it is.
  std::optional<coded_text::CodedFailure> commit(const Replacing& replacing);
  // Closes and removes the file unless it was committed; errors are ignored.
  void discard();

 private:
  // 0 once the file is at the target, else the error number (EEXIST: something is there).
  int move_into_place(const Replacing& replacing, helpers::UniqueFd& replaced);

  helpers::UniqueFd folder_;
  std::string folderPath_;
  std::string name_;        // the temporary file's name in the folder
  std::string targetName_;  // the target's name in the folder
  helpers::UniqueFd fd_;
  std::uint64_t written_ = 0;
  std::uint64_t handedOver_ = 0;  // bytes whose writing to storage has been started
  bool settled_ = false;
};

// Creates ".<name>.<12 hex digits>.zelmor-partial" beside `target`, exclusively, with the
// permission bits given (before the file-creation mask).
helpers::Result<TemporaryOutput, coded_text::CodedFailure> create_temporary_output(
    const std::string& target, mode_t mode);

// The folder and the file name of a target path; no name for "/" or a path ending in "..".
struct TargetParts {
  std::string folder;
  std::string name;
};
std::optional<TargetParts> split_target(const std::string& target);

}  // namespace zt::tools
