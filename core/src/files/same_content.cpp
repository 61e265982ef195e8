#include "files/same_content.h"

#include <fcntl.h>
#include <tbb/parallel_for.h>
#include <tbb/task_group.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "files/file_reading.h"
#include "files/hash.h"

namespace zt::files {
namespace {

constexpr std::uint64_t kMiB = 1024 * 1024;
// Files read side by side at most; more files with one head are told apart by their digests.
constexpr std::size_t kMaxSideBySide = 32;
// The buffer of one comparison, shared by its files, and the bounds of a block.
constexpr std::size_t kBufferBudget = 4 * kMiB;
constexpr std::size_t kMinBlock = 64 * 1024;
constexpr std::size_t kMaxBlock = 256 * 1024;
// Longer files are compared in stretches of at least this length, on several threads.
constexpr std::uint64_t kStretchLength = 32 * kMiB;
constexpr std::size_t kMaxStretches = 8;
// Files from this size have their last 4 KiB compared before the rest is read: a copy that
// was edited or appended to differs there.
constexpr std::uint64_t kTailFirstSize = kMiB;
constexpr std::size_t kTailSize = 4096;
// Heads of fewer files are read on the calling thread.
constexpr std::size_t kParallelHeads = 8;
// Files of one size that stay open from their heads to their comparison at most.
constexpr std::size_t kKeptOpen = 16;
// Heads kept as they are for one size at most; past it only their digests are kept.
constexpr std::size_t kHeadBudget = 4 * kMiB;

// A comparison's answer for one file.
constexpr int kDropped = -1;  // it could not be opened or read
constexpr int kAlone = -2;    // it differs from every other file

using Positions = std::vector<std::size_t>;  // ascending

// The descriptors of the files of one size, by path index, shared by every read of a file
// (pread leaves them as they are).
class OpenFiles {
 public:
  explicit OpenFiles(std::span<const std::string> paths) : paths_(paths), fds_(paths.size()) {}

  void keep(std::size_t i, helpers::UniqueFd fd) { fds_[i] = std::move(fd); }
  // Opens file i unless it is open; false when it cannot be opened.
  bool open(std::size_t i) {
    if (fds_[i].valid()) return true;
    auto fd = open_regular_file_for_scan(paths_[i]);
    if (fd) fds_[i] = std::move(fd).value();
    return fds_[i].valid();
  }
  // The descriptor of file i; -1 when it is not open.
  int fd(std::size_t i) const { return fds_[i].get(); }
  void close(const Positions& files) {
    for (const std::size_t i : files) fds_[i].reset();
  }

 private:
  std::span<const std::string> paths_;
  std::vector<helpers::UniqueFd> fds_;
};

// What one read of the start of every file returns: 4 KiB, or one byte more than the file's
// size below that, so that a head shorter than what was asked for holds the whole file. Many
// files keep only the SHA-256 of their heads, to bound the memory. A few files stay open in
// `keep` for their comparison.
class Heads {
 public:
  Heads(std::uint64_t size, std::span<const std::string> paths, OpenFiles* keep)
      : keep_(keep),
        capacity_(size < kHeadSize ? static_cast<std::size_t>(size) + 1 : kHeadSize),
        keepBytes_(capacity_ * paths.size() <= kHeadBudget),
        keyLength_(keepBytes_ ? capacity_ : std::tuple_size_v<Sha256>),
        keys_(std::make_unique_for_overwrite<unsigned char[]>(keyLength_ * paths.size())),
        lengths_(paths.size(), -1) {
    if (paths.size() < kParallelHeads) {
      for (std::size_t i = 0; i < paths.size(); ++i) read(i, paths[i]);
    } else {
      tbb::parallel_for(std::size_t{0}, paths.size(), [&](std::size_t i) { read(i, paths[i]); });
    }
  }

  bool readable(std::size_t i) const { return lengths_[i] >= 0; }
  // Equal for two files exactly when their heads are equal.
  std::string_view key(std::size_t i) const {
    const auto* start = reinterpret_cast<const char*>(keys_.get() + i * keyLength_);
    return {start, keepBytes_ ? static_cast<std::size_t>(lengths_[i]) : keyLength_};
  }
  // True when the head holds the whole file.
  bool complete(std::size_t i) const { return lengths_[i] < static_cast<ssize_t>(capacity_); }
  // The digest of a complete file.
  std::string digest(std::size_t i) const {
    const auto bytes = std::span(keys_.get() + i * keyLength_, key(i).size());
    return keepBytes_ ? sha256_text(bytes) : hex_text(bytes);
  }
  // The head itself, when it was kept.
  std::optional<std::span<const unsigned char>> bytes(std::size_t i) const {
    if (!keepBytes_) return std::nullopt;
    return std::span(keys_.get() + i * keyLength_, static_cast<std::size_t>(lengths_[i]));
  }

 private:
  void read(std::size_t i, const std::string& path) {
    auto fd = open_regular_file_for_scan(path);
    if (!fd) return;
    unsigned char* key = keys_.get() + i * keyLength_;
    if (keepBytes_) {
      lengths_[i] = read_once(fd->get(), key, capacity_);
    } else {
      std::array<unsigned char, kHeadSize> head;
      lengths_[i] = read_once(fd->get(), head.data(), capacity_);
      if (lengths_[i] < 0) return;
      const auto digest = sha256_of(std::span(head.data(), static_cast<std::size_t>(lengths_[i])));
      std::copy(digest.begin(), digest.end(), key);
    }
    if (keep_ != nullptr && !complete(i)) keep_->keep(i, std::move(fd).value());
  }

  OpenFiles* keep_;
  std::size_t capacity_;
  bool keepBytes_;
  std::size_t keyLength_;
  std::unique_ptr<unsigned char[]> keys_;
  std::vector<ssize_t> lengths_;
};

// The readable files split by their heads, in the order of each part's first file; parts of
// one file are left out.
std::vector<Positions> split_by_head(const Heads& heads, std::size_t count) {
  std::unordered_map<std::string_view, std::size_t> index;
  std::vector<Positions> parts;
  for (std::size_t i = 0; i < count; ++i) {
    if (!heads.readable(i)) continue;
    const auto [it, inserted] = index.try_emplace(heads.key(i), parts.size());
    if (inserted) parts.emplace_back();
    parts[it->second].push_back(i);
  }
  std::erase_if(parts, [](const Positions& part) { return part.size() < 2; });
  return parts;
}

// Keeps the files of each part whose digest can be computed, with the digest of the first.
void add_group(std::span<const std::string> paths, Positions files,
               std::optional<std::string> digest, std::vector<ContentGroup>& out) {
  while (!digest && !files.empty()) {
    digest = hash_file_sha256(paths[files.front()]);
    if (!digest) files.erase(files.begin());
  }
  if (files.size() >= 2) out.push_back({std::move(*digest), std::move(files)});
}

// Tells many files with one head apart by their full digests.
std::vector<ContentGroup> split_by_digest(std::span<const std::string> paths,
                                          const Positions& files) {
  std::vector<std::optional<std::string>> digests(files.size());
  tbb::parallel_for(std::size_t{0}, files.size(),
                    [&](std::size_t i) { digests[i] = hash_file_sha256(paths[files[i]]); });
  std::unordered_map<std::string, std::size_t> index;
  std::vector<ContentGroup> groups;
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (!digests[i]) continue;
    const auto [it, inserted] = index.try_emplace(*digests[i], groups.size());
    if (inserted) groups.push_back({*digests[i], {}});
    groups[it->second].members.push_back(files[i]);
  }
  std::erase_if(groups, [](const ContentGroup& group) { return group.members.size() < 2; });
  return groups;
}

// A stretch of the files' content; the last one runs on to the end of the file, wherever that
// is by now.
struct Stretch {
  std::uint64_t from;
  std::uint64_t to;
  bool last;
};

std::vector<Stretch> stretches_after_head(std::uint64_t size) {
  const std::uint64_t rest = size > kHeadSize ? size - kHeadSize : 0;
  const auto count =
      static_cast<std::size_t>(std::clamp<std::uint64_t>(rest / kStretchLength, 1, kMaxStretches));
  std::vector<Stretch> stretches;
  for (std::size_t i = 0; i < count; ++i) {
    stretches.push_back(
        {kHeadSize + rest * i / count, kHeadSize + rest * (i + 1) / count, i + 1 == count});
  }
  return stretches;
}

// Shared by the stretches of one comparison.
struct Signals {
  std::atomic<bool> allApart{false};    // no two files can be equal any more
  std::atomic<bool> firstApart{false};  // the first file is not equal to any other
};

// Reads one stretch of every file side by side, block by block, splitting the files into
// parts of equal content and giving a part up once only one file is left in it. The answer
// holds, for every file, the position of the first file of its part, kAlone or kDropped;
// nothing when another stretch has already set every file apart. When the stretch is all of
// the file after its head, every part that stays together is hashed as it is read.
class StretchComparison {
 public:
  StretchComparison(const OpenFiles& open, const Positions& files, Stretch stretch,
                    Signals& signals, const Heads& heads)
      : fds_(files.size()), stretch_(stretch), signals_(signals), labels_(files.size(), kDropped) {
    // A last stretch of a file that has not grown ends with a short read.
    const std::uint64_t longest = stretch.to - stretch.from + (stretch.last ? 1 : 0);
    block_ = static_cast<std::size_t>(std::min<std::uint64_t>(
        std::clamp(kBufferBudget / files.size(), kMinBlock, kMaxBlock), longest));
    buffer_ = std::make_unique_for_overwrite<unsigned char[]>(block_ * files.size());
    got_.resize(files.size());
    const auto head = heads.bytes(files.front());
    if (stretch.from == kHeadSize && stretch.last && head) {
      streams_.emplace(0, Sha256Stream()).first->second.add(*head);
    }
    Positions opened;
    for (std::size_t p = 0; p < files.size(); ++p) {
      fds_[p] = open.fd(files[p]);
      if (fds_[p] < 0) {
        settle(p, kDropped);
      } else {
        opened.push_back(p);
      }
    }
    if (opened.size() == 1) settle(opened.front(), kAlone);
    if (opened.size() >= 2) open_.push_back(std::move(opened));
  }

  std::optional<std::vector<int>> run() {
    std::uint64_t offset = stretch_.from;
    while (!open_.empty()) {
      if (signals_.allApart.load(std::memory_order_relaxed)) return std::nullopt;
      const std::size_t want =
          stretch_.last
              ? block_
              : static_cast<std::size_t>(std::min<std::uint64_t>(block_, stretch_.to - offset));
      std::vector<Positions> still;
      for (const auto& part : open_) compare_block(part, offset, want, still);
      open_ = std::move(still);
      offset += want;
    }
    if (std::none_of(labels_.begin(), labels_.end(), [](int label) { return label >= 0; })) {
      signals_.allApart.store(true);
    }
    return std::move(labels_);
  }

  // The digests of the parts that stayed together, by the position of their first file, when
  // they were hashed as they were read.
  std::map<std::size_t, std::string> take_digests() { return std::move(digests_); }

 private:
  unsigned char* block(std::size_t p) { return buffer_.get() + p * block_; }

  void settle(std::size_t p, int label) {
    labels_[p] = label;
    if (p == 0 && label < 0) signals_.firstApart.store(true);
  }

  void compare_block(const Positions& part, std::uint64_t offset, std::size_t want,
                     std::vector<Positions>& still) {
    auto stream = streams_.extract(part.front());
    std::vector<Positions> split;
    for (const std::size_t p : part) {
      got_[p] = pread_fully(fds_[p], block(p), want, offset);
      if (got_[p] < 0) {
        settle(p, kDropped);
        continue;
      }
      auto same = std::find_if(split.begin(), split.end(), [&](const Positions& other) {
        const std::size_t q = other.front();
        return got_[q] == got_[p] &&
               std::memcmp(block(q), block(p), static_cast<std::size_t>(got_[p])) == 0;
      });
      if (same == split.end()) {
        split.push_back({p});
      } else {
        same->push_back(p);
      }
    }
    // Every part split off here shares what came before this block with the one it left.
    auto sharing = std::count_if(split.begin(), split.end(),
                                 [](const Positions& equal) { return equal.size() >= 2; });
    for (auto& equal : split) {
      if (equal.size() < 2) {
        settle(equal.front(), kAlone);
        continue;
      }
      const std::size_t first = equal.front();
      if (stream) {
        Sha256Stream own = --sharing == 0 ? std::move(stream.mapped()) : stream.mapped();
        own.add(std::span(block(first), static_cast<std::size_t>(got_[first])));
        streams_.emplace(first, std::move(own));
      }
      const bool ended = static_cast<std::size_t>(got_[first]) < want ||
                         (!stretch_.last && offset + want >= stretch_.to);
      if (!ended) {
        still.push_back(std::move(equal));
        continue;
      }
      for (const std::size_t p : equal) settle(p, static_cast<int>(first));
      if (auto ending = streams_.extract(first)) {
        if (auto digest = ending.mapped().finish()) digests_[first] = std::move(*digest);
      }
    }
  }

  std::vector<int> fds_;
  Stretch stretch_;
  Signals& signals_;
  std::vector<int> labels_;
  std::size_t block_ = 0;
  std::unique_ptr<unsigned char[]> buffer_;
  std::vector<ssize_t> got_;
  std::vector<Positions> open_;
  std::map<std::size_t, Sha256Stream> streams_;  // by the first position of an open part
  std::map<std::size_t, std::string> digests_;
};

// Files equal in every stretch form one group, in the order of their first file.
std::vector<Positions> equal_in_every_stretch(std::size_t count,
                                              const std::vector<std::vector<int>>& labels) {
  std::map<std::vector<int>, std::size_t> index;
  std::vector<Positions> groups;
  for (std::size_t p = 0; p < count; ++p) {
    std::vector<int> key;
    for (const auto& stretch : labels) key.push_back(stretch[p]);
    if (std::any_of(key.begin(), key.end(), [](int label) { return label < 0; })) continue;
    const auto [it, inserted] = index.try_emplace(std::move(key), groups.size());
    if (inserted) groups.emplace_back();
    groups[it->second].push_back(p);
  }
  std::erase_if(groups, [](const Positions& group) { return group.size() < 2; });
  return groups;
}

// The files whose last 4 KiB agree with another file's.
Positions equal_at_end(std::uint64_t size, const OpenFiles& open, const Heads& heads,
                       const Positions& files) {
  Signals signals;
  const auto labels =
      StretchComparison(open, files, {size - kTailSize, size, false}, signals, heads).run();
  Positions kept;
  if (!labels) return kept;
  for (std::size_t p = 0; p < files.size(); ++p) {
    if ((*labels)[p] >= 0) kept.push_back(files[p]);
  }
  return kept;
}

// Splits files whose heads agree by comparing the rest of their content.
std::vector<ContentGroup> split_by_rest(std::uint64_t size, std::span<const std::string> paths,
                                        const Heads& heads, OpenFiles& open,
                                        const Positions& sameHead) {
  for (const std::size_t i : sameHead) {
    if (open.open(i) && size >= kTailFirstSize) {
      ::posix_fadvise(open.fd(i), 0, 0, POSIX_FADV_SEQUENTIAL);
    }
  }
  const Positions files =
      size >= kTailFirstSize ? equal_at_end(size, open, heads, sameHead) : sameHead;
  if (files.size() < 2) return {};
  const auto stretches = stretches_after_head(size);
  Signals signals;
  std::vector<std::optional<std::vector<int>>> labels(stretches.size());
  std::optional<std::string> firstDigest;
  std::map<std::size_t, std::string> readDigests;
  auto compare = [&](std::size_t i) {
    StretchComparison comparison(open, files, stretches[i], signals, heads);
    labels[i] = comparison.run();
    if (stretches.size() == 1) readDigests = comparison.take_digests();
  };
  if (stretches.size() == 1) {
    compare(0);
  } else {
    // The first file's digest is computed while the stretches are compared, and given up as
    // soon as that file turns out to stand alone. Tasks run here last-in first-out while idle
    // threads take the earliest first: the digest starts at once only when a thread is free.
    tbb::task_group tasks;
    tasks.run([&] { firstDigest = hash_file_sha256_unless(paths[files[0]], signals.firstApart); });
    for (std::size_t i = 0; i < stretches.size(); ++i) tasks.run([&compare, i] { compare(i); });
    tasks.wait();
  }
  if (signals.allApart.load()) return {};
  std::vector<std::vector<int>> settled;
  for (auto& stretch : labels) settled.push_back(std::move(*stretch));
  std::vector<ContentGroup> groups;
  for (auto& group : equal_in_every_stretch(files.size(), settled)) {
    std::optional<std::string> digest;
    if (group.front() == 0 && !signals.firstApart.load()) digest = std::move(firstDigest);
    if (const auto read = readDigests.find(group.front()); read != readDigests.end()) {
      digest = std::move(read->second);
    }
    Positions members;
    for (const std::size_t p : group) members.push_back(files[p]);
    add_group(paths, std::move(members), std::move(digest), groups);
  }
  return groups;
}

}  // namespace

std::vector<ContentGroup> same_content_groups(std::uint64_t size,
                                              std::span<const std::string> paths) {
  if (paths.size() < 2) return {};
  OpenFiles open(paths);
  const Heads heads(size, paths, paths.size() <= kKeptOpen ? &open : nullptr);
  std::vector<ContentGroup> groups;
  for (auto& part : split_by_head(heads, paths.size())) {
    if (heads.complete(part.front())) {
      groups.push_back({heads.digest(part.front()), std::move(part)});
    } else if (part.size() > kMaxSideBySide) {
      for (auto& group : split_by_digest(paths, part)) groups.push_back(std::move(group));
    } else {
      for (auto& group : split_by_rest(size, paths, heads, open, part)) {
        groups.push_back(std::move(group));
      }
      open.close(part);
    }
  }
  return groups;
}

}  // namespace zt::files
