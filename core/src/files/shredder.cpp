// The shredder: overwrites each file with random passes, flushes every pass to the storage
// device and removes the file. The file is opened once, without following a link, and every
// pass runs on that descriptor; the name is removed only while it still names that file.
// Only absolute paths are taken (a relative one would resolve against a working folder the
// user never sees), and a file with other names (hard links) is left alone: its data is
// what those names show, and removing one name would not destroy it.
// Another program that has the file open may add to it while the passes run: the size is
// read again after them, and what was added is overwritten in turn. A file that keeps
// changing is reported and keeps its name; after the removal the file, still open here, is
// looked at once more, so what a writer added in between is overwritten too.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include "coded_text/coded_failure.h"
#include "deletion/deletion_check.h"
#include "engines/security_engine.h"
#include "files/file_reading.h"
#include "files/random_stream.h"
#include "helpers/path_at.h"
#include "helpers/path_text.h"
#include "helpers/unique_fd.h"
#include "zt_bridge/core_records.h"

namespace zt::files {
namespace {

constexpr std::size_t kChunkSize = 1 << 20;
// Rounds of overwriting what a writer added before the file counts as changing under the
// shred.
constexpr int kGrowthRounds = 8;

std::string os_error_text(int error) { return coded_text::error_text(coded_text::os_error(error)); }

// Writes, flushes and closes are retried when a signal interrupts them.
int full_flush(int fd) {
  while (true) {
#ifdef F_FULLFSYNC
    const int rc = ::fcntl(fd, F_FULLFSYNC);
#else
    const int rc = ::fsync(fd);
#endif
    if (rc == 0 || errno != EINTR) return rc == 0 ? 0 : errno;
  }
}

// One pass: random bytes from `from` up to `to`, then a flush. Answers 0 or the error number.
int overwrite_pass(int fd, std::uint64_t from, std::uint64_t to,
                   std::vector<unsigned char>& buffer) {
  if (::lseek(fd, static_cast<off_t>(from), SEEK_SET) != static_cast<off_t>(from)) return errno;
  std::uint64_t remaining = to - from;
  while (remaining > 0) {
    const std::size_t chunk = remaining < buffer.size() ? remaining : buffer.size();
    if (!files::fill_random(buffer.data(), chunk)) return EIO;
    if (!files::write_fully(fd, buffer.data(), chunk)) return errno;
    remaining -= chunk;
  }
  return full_flush(fd);
}

bool same_file(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// What became of a file's size after passes that covered it up to some length.
struct Growth {
  int error = 0;         // reading the size or overwriting failed
  bool changed = false;  // it kept growing, or it shrank: another program rewrote it
};

class Shredder {
 public:
  Shredder(std::uint32_t passes, ShredObserver observer)
      : passes_(passes == 0 ? 1 : passes), observer_(std::move(observer)) {}

  void shred(const std::string& path) {
    // A failure line names the file as the interface shows every name.
    const std::string shown = helpers::shown_name(path);
    if (!path.starts_with('/')) return fail("Cannot shred a relative path: " + shown);
    if (const auto line = refusal(path)) return fail(*line);
    // A path longer than the system takes in one call is reached through its folder.
    const auto at = helpers::path_at(path);
    struct stat followed {};
    if (!at || ::fstatat(at->folder(), at->name(), &followed, 0) != 0) {
      return fail("Not found: " + shown);
    }
    if (S_ISDIR(followed.st_mode)) return fail("Cannot shred directory: " + shown);
    struct stat own {};
    if (::fstatat(at->folder(), at->name(), &own, AT_SYMLINK_NOFOLLOW) != 0) {
      return fail(shown + ": " + os_error_text(errno));
    }
    if (S_ISLNK(own.st_mode)) {
      return fail(shown + ": overwrite failed: the path is a symbolic link; shred its target");
    }
    if (!S_ISREG(own.st_mode)) return fail(shown + ": overwrite failed: not a regular file");
    helpers::UniqueFd fd(
        ::openat(at->folder(), at->name(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid()) return fail(shown + ": overwrite failed: " + os_error_text(errno));
    struct stat opened {};
    if (::fstat(fd.get(), &opened) != 0) return fail(shown + ": " + os_error_text(errno));
    if (!S_ISREG(opened.st_mode) || !same_file(own, opened)) {
      return fail(shown + ": overwrite failed: the file was replaced while it was checked");
    }
    if (opened.st_nlink > 1) {
      return fail("Cannot shred a file with other names: " + shown + " (" +
                  std::to_string(opened.st_nlink) + " hard links)");
    }
    auto covered = static_cast<std::uint64_t>(opened.st_size);
    if (const int error = overwrite(fd.get(), path, 0, covered)) {
      return fail(shown + ": overwrite failed: " + os_error_text(error));
    }
    const Growth before = overwrite_growth(fd.get(), path, covered);
    if (before.error != 0)
      return fail(shown + ": overwrite failed: " + os_error_text(before.error));
    if (before.changed) {
      return fail(shown +
                  ": changed during the shred (another program kept writing to it); partly "
                  "overwritten, not removed");
    }
    if (!remove(path, at.value(), opened)) return;
    notify(path, ShredMoment::nameRemoved);
    const Growth after = overwrite_growth(fd.get(), path, covered);
    if (after.error != 0 || after.changed) {
      return fail(shown +
                  ": removed while another program still wrote to it; what it wrote last may "
                  "remain on the disk");
    }
    result_.shreddedCount += 1;
    result_.bytesOverwritten += covered;
  }

  bridge::ShredResultData result() && { return std::move(result_); }

 private:
  static std::optional<std::string> refusal(const std::string& path) {
    if (const auto root = deletion::protected_system_root(path)) {
      return deletion::protected_root_refusal_line(path, *root);
    }
    if (const auto code = deletion::refusal_code(deletion::classify_deletion_target(path))) {
      return deletion::refusal_line(path, *code);
    }
    return std::nullopt;
  }

  // Every pass over [from, to). Answers 0 or the error number.
  int overwrite(int fd, const std::string& path, std::uint64_t from, std::uint64_t to) {
    for (std::uint32_t pass = 0; pass < passes_; ++pass) {
      if (const int error = overwrite_pass(fd, from, to, buffer_)) return error;
      notify(path, ShredMoment::passFlushed);
    }
    return 0;
  }

  // Overwrites what was added beyond `covered` until the size holds still.
  Growth overwrite_growth(int fd, const std::string& path, std::uint64_t& covered) {
    for (int round = 0;; ++round) {
      struct stat now {};
      if (::fstat(fd, &now) != 0) return {errno, false};
      const auto size = static_cast<std::uint64_t>(now.st_size);
      if (size == covered) return {};
      if (size < covered || round == kGrowthRounds) return {0, true};
      if (const int error = overwrite(fd, path, covered, size)) return {error, false};
      covered = size;
    }
  }

  bool remove(const std::string& path, const helpers::PathAt& at, const struct stat& opened) {
    struct stat current {};
    if (::fstatat(at.folder(), at.name(), &current, AT_SYMLINK_NOFOLLOW) != 0) {
      fail(helpers::shown_name(path) + ": removal failed: " + os_error_text(errno));
      return false;
    }
    if (!same_file(current, opened)) {
      fail(helpers::shown_name(path) +
           ": removal failed: the name no longer names the shredded file");
      return false;
    }
    if (::unlinkat(at.folder(), at.name(), 0) != 0) {
      fail(helpers::shown_name(path) + ": removal failed: " + os_error_text(errno));
      return false;
    }
    return true;
  }

  void notify(const std::string& path, ShredMoment moment) const {
    if (observer_) observer_(path, moment);
  }

  void fail(std::string line) {
    result_.failedCount += 1;
    result_.errors.push_back(std::move(line));
  }

  std::uint32_t passes_;
  ShredObserver observer_;
  std::vector<unsigned char> buffer_ = std::vector<unsigned char>(kChunkSize);
  bridge::ShredResultData result_;
};

}  // namespace

bridge::ShredResultData shred_paths(const std::vector<std::string>& paths, std::uint32_t passes) {
  return shred_paths(paths, passes, nullptr);
}

bridge::ShredResultData shred_paths(const std::vector<std::string>& paths, std::uint32_t passes,
                                    const ShredObserver& observer) {
  if (passes > kMostShredPasses) {
    bridge::ShredResultData refused;
    for (const auto& path : paths) {
      refused.failedCount += 1;
      refused.errors.push_back("Not shredded: " + helpers::shown_name(path) + " (" +
                               std::to_string(passes) + " passes asked; at most " +
                               std::to_string(kMostShredPasses) + " are offered)");
    }
    return refused;
  }
  Shredder shredder(passes, observer);
  for (const auto& path : paths) shredder.shred(path);
  return std::move(shredder).result();
}

}  // namespace zt::files
