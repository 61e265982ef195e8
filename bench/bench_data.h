#pragma once

// Deterministic bench data: a tree of about 100,000 files and 3 GiB in nested folders with
// about 10 % exact copies, near-copies that differ only in the last byte, hidden folders,
// symbolic links and empty files; a 1 GiB file; and, on request, a second tree of a few hundred
// files of 1 to 200 MiB where large files dominate, and the disk map's tree of 30,000 sparse
// files.

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zt::bench {

inline constexpr std::uint64_t kMiB = 1024 * 1024;

struct Data {
  std::filesystem::path root;
  std::filesystem::path tree;
  std::filesystem::path scratch;
  std::filesystem::path bigFile;
  std::filesystem::path largeTree;    // see generate_large_files
  std::filesystem::path diskMapTree;  // see generate_disk_map_tree
  std::size_t fileCount = 0;
  std::uint64_t totalBytes = 0;
};

struct SplitMix {
  std::uint64_t state;
  std::uint64_t next() {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
};

// How a file differs from the one its seed and size make.
enum class Change { None, LastByte, HeadByte };

inline constexpr std::uint64_t kHeadBytes = 4096;

// `size` bytes made from `seed`; LastByte changes only the last byte, HeadByte one byte of the
// first 4 KiB.
inline void write_pattern_file(const std::string& path, std::uint64_t size, std::uint64_t seed,
                               Change change = Change::None) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  std::vector<std::uint64_t> block(kMiB / 8);
  SplitMix rng{seed};
  std::uint64_t left = size;
  while (left > 0) {
    for (auto& word : block) word = rng.next();
    const std::size_t chunk = left < kMiB ? left : kMiB;
    auto* bytes = reinterpret_cast<unsigned char*>(block.data());
    if (change == Change::LastByte && chunk == left) bytes[chunk - 1] ^= 0xff;
    if (change == Change::HeadByte && left == size) {
      bytes[seed % (chunk < kHeadBytes ? chunk : kHeadBytes)] ^= 0xff;
    }
    if (::write(fd, bytes, chunk) != static_cast<ssize_t>(chunk)) break;
    left -= chunk;
  }
  ::close(fd);
}

struct TreeSize {
  std::size_t files = 0;
  std::uint64_t bytes = 0;
};

// The regular files below a folder, links not followed.
inline TreeSize measure_tree(const std::filesystem::path& tree) {
  namespace fs = std::filesystem;
  TreeSize size;
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(tree, error);
       !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    if (!it->is_symlink() && it->is_regular_file()) {
      size.files += 1;
      size.bytes += it->file_size();
    }
  }
  return size;
}

// The file count and bytes of data generated earlier.
inline Data counted(Data data) {
  const auto size = measure_tree(data.tree);
  data.fileCount = size.files;
  data.totalBytes = size.bytes;
  return data;
}

// Generates the data in a fresh temporary folder, or in `reuse` when given: a folder that
// already holds data made by an earlier run is kept as it is (the data is deterministic), so
// repeated runs of one comparison need not write 4 GiB each time.
inline Data generate(const std::filesystem::path& reuse = {}, std::size_t files = 100'000) {
  namespace fs = std::filesystem;
  Data data;
  if (reuse.empty()) {
    std::string pattern = (fs::temp_directory_path() / "zt-bench-XXXXXX").string();
    data.root = ::mkdtemp(pattern.data()) ? pattern : std::string("/nonexistent");
  } else {
    data.root = reuse;
  }
  data.tree = data.root / "tree";
  data.scratch = data.root / "scratch";
  data.bigFile = data.scratch / "big-1gib.bin";
  data.largeTree = data.root / "large-tree";
  data.diskMapTree = data.root / "disk-map-tree";
  const auto complete = data.root / "complete";
  if (fs::exists(complete)) return counted(data);
  std::error_code ignored;
  fs::remove_all(data.tree, ignored);
  fs::create_directories(data.scratch);
  struct Made {
    std::uint64_t seed;
    std::uint64_t size;
  };
  std::vector<Made> made;
  SplitMix rng{42};
  for (std::size_t i = 0; i < files; ++i) {
    const auto top = i % 20;
    const std::string topName = (top % 10 == 9 ? ".hidden" : "d") + std::to_string(top);
    const auto folder = data.tree / topName / ("s" + std::to_string((i / 20) % 20)) /
                        ("t" + std::to_string((i / 400) % 10));
    if (i < 4000) fs::create_directories(folder);
    const auto path = (folder / ("f" + std::to_string(i) + ".bin")).string();
    const auto roll = rng.next() % 1000;
    Made file{rng.next(), 0};
    bool flip = false;
    if (roll < 10) {
      file.size = 0;
    } else if (roll < 130 && !made.empty()) {
      file = made[rng.next() % made.size()];  // an exact copy, or a near-copy below
      flip = roll >= 110 && file.size > 0;
    } else if (rng.next() % 1000 < 5) {
      file.size = kMiB + rng.next() % (5 * kMiB);
    } else {
      file.size = rng.next() % (24 * 1024);
    }
    write_pattern_file(path, file.size, file.seed, flip ? Change::LastByte : Change::None);
    if (file.size > 0 && !flip) made.push_back(file);
    data.fileCount += 1;
    data.totalBytes += file.size;
    if (i % 200 == 0) {
      std::error_code ignored;
      fs::create_symlink(path, folder / ("link" + std::to_string(i)), ignored);
    }
    if (i % 1000 == 0 && i >= 20) {
      std::error_code ignored;
      fs::create_directory_symlink(data.tree / "d0" / "s0",
                                   folder / ("dirlink" + std::to_string(i)), ignored);
    }
  }
  write_pattern_file(data.bigFile.string(), 1024 * kMiB, 99);
  write_pattern_file(complete.string(), 0, 0);
  return data;
}

// The tree where large files dominate, in data.largeTree: about 200 files of 1 to 200 MiB
// (2.3 GiB, most of it in a few files) with exact copies, same-size near-copies that differ only
// in the last byte and same-size files that differ in one byte of the first 4 KiB; a 200 MiB
// file has one of each. Only the smaller files are copied again, which keeps the tree small.
// Kept as it is when an earlier run completed it.
inline void generate_large_files(const Data& data, std::size_t files = 200) {
  namespace fs = std::filesystem;
  const auto complete = data.root / "large-complete";
  if (fs::exists(complete)) return;
  std::error_code ignored;
  fs::remove_all(data.largeTree, ignored);
  struct Made {
    std::uint64_t seed;
    std::uint64_t size;
  };
  const Made largest{7, 200 * kMiB};
  const std::pair<const char*, Change> largestKin[] = {{"largest.bin", Change::None},
                                                       {"largest copy.bin", Change::None},
                                                       {"largest near.bin", Change::LastByte},
                                                       {"largest head.bin", Change::HeadByte}};
  fs::create_directories(data.largeTree / "top");
  for (const auto& [name, change] : largestKin) {
    write_pattern_file((data.largeTree / "top" / name).string(), largest.size, largest.seed,
                       change);
  }
  std::vector<Made> made;
  SplitMix rng{2024};
  for (std::size_t i = 0; i < files; ++i) {
    const auto folder =
        data.largeTree / ("g" + std::to_string(i % 6)) / ("h" + std::to_string((i / 6) % 4));
    fs::create_directories(folder);
    const auto path = (folder / ("f" + std::to_string(i) + ".bin")).string();
    const auto roll = rng.next() % 100;
    Made file{};
    Change change = Change::None;
    if (roll < 55 || made.empty()) {
      const auto band = rng.next() % 100;
      const auto [low, high] = band < 90   ? std::pair{1 * kMiB, 8 * kMiB}
                               : band < 98 ? std::pair{8 * kMiB, 32 * kMiB}
                                           : std::pair{32 * kMiB, 200 * kMiB};
      file = {rng.next(), low + rng.next() % (high - low)};
    } else {
      file = made[rng.next() % made.size()];
      change = roll >= 87 ? Change::HeadByte : roll >= 75 ? Change::LastByte : Change::None;
    }
    write_pattern_file(path, file.size, file.seed, change);
    if (change == Change::None) made.push_back(file);
  }
  write_pattern_file(complete.string(), 0, 0);
}

// The disk map's tree in data.diskMapTree: `files` files in folders six levels deep
// (tree/dA/sB/tC/uD/vE, a seventh of them a level higher), so most of it lies below the four
// levels the map lists folder by folder; every 97th file has a second name in another folder
// and every 211th a link beside it. Sizes up to 64 KiB are set without writing the bytes
// (sparse files), so the tree costs the disk next to nothing. Kept when an earlier run
// completed it.
inline void generate_disk_map_tree(const Data& data, std::size_t files = 30'000) {
  namespace fs = std::filesystem;
  const auto complete = data.root / "disk-map-complete";
  if (fs::exists(complete)) return;
  std::error_code ignored;
  fs::remove_all(data.diskMapTree, ignored);
  const auto& tree = data.diskMapTree;
  SplitMix rng{75};
  for (std::size_t i = 0; i < files; ++i) {
    auto folder = tree / ("d" + std::to_string(i % 20)) / ("s" + std::to_string((i / 20) % 10)) /
                  ("t" + std::to_string((i / 200) % 5));
    if (i % 7 != 0) {
      folder = folder / ("u" + std::to_string((i / 1000) % 3)) / ("v" + std::to_string(i % 2));
    }
    fs::create_directories(folder);
    const auto path = folder / ("f" + std::to_string(i) + (i % 3 == 0 ? ".txt" : ".bin"));
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) continue;
    [[maybe_unused]] const int sized =
        ::ftruncate(fd, static_cast<off_t>(rng.next() % (64 * 1024)));
    ::close(fd);
    if (i % 97 == 0) {
      fs::create_hard_link(path, tree / "d0" / ("second" + std::to_string(i)), ignored);
    }
    if (i % 211 == 0) fs::create_symlink(path, folder / ("link" + std::to_string(i)), ignored);
  }
  write_pattern_file(complete.string(), 0, 0);
}

inline void remove(const Data& data) {
  std::error_code ignored;
  std::filesystem::remove_all(data.root, ignored);
}

}  // namespace zt::bench
