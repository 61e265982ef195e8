#include "files/same_content.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "files/file_times.h"
#include "files/hash.h"
#include "support/temp_dir.h"

namespace zt::files {
namespace {

namespace fs = std::filesystem;
using testing::kMiB;

// `size` bytes of a pattern made from `seed`, with the bytes at `changes` overwritten.
std::string pattern(std::size_t size, unsigned seed,
                    const std::map<std::size_t, char>& changes = {}) {
  std::string bytes(size, '\0');
  unsigned state = seed * 2654435761u + 1;
  for (auto& byte : bytes) {
    state = state * 1103515245u + 12345u;
    byte = static_cast<char>(state >> 24);
  }
  for (const auto& [at, value] : changes) bytes[at] = value;
  return bytes;
}

// A sparse file of `size` zero bytes with single bytes set at the given offsets: long files
// that cost nothing to make.
void write_marked(const fs::path& path, std::uint64_t size,
                  const std::map<std::uint64_t, char>& marks) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0);
  for (const auto& [at, value] : marks) {
    ASSERT_EQ(::pwrite(fd, &value, 1, static_cast<off_t>(at)), 1);
  }
  ::close(fd);
}

// The groups as lists of file names, and each group's digest checked against the digest of
// its first file.
std::vector<std::vector<std::string>> named_groups(const std::vector<std::string>& paths,
                                                   std::uint64_t size) {
  std::vector<std::vector<std::string>> named;
  for (const auto& group : same_content_groups(size, paths)) {
    std::vector<std::string> names;
    for (const std::size_t member : group.members) {
      names.push_back(fs::path(paths[member]).filename().string());
    }
    EXPECT_EQ(group.digest, hash_file_sha256(paths[group.members.front()])) << names.front();
    named.push_back(std::move(names));
  }
  return named;
}

using Groups = std::vector<std::vector<std::string>>;

struct Case {
  const char* what;
  std::size_t size;
  // The files in walk order: name and content.
  std::vector<std::pair<std::string, std::string>> files;
  Groups expected;
};

TEST(SameContentGroups, SplitsFilesOfOneSizeByContent) {
  const std::size_t big = 600 * 1024;  // several blocks after the head
  const std::map<std::size_t, char> lastByte = {{big - 1, 'x'}};
  const std::map<std::size_t, char> middle = {{300 * 1024, 'x'}};
  const std::map<std::size_t, char> head = {{100, 'x'}};
  const std::vector<Case> cases = {
      {"small equal files", 10, {{"a", "0123456789"}, {"b", "0123456789"}}, {{"a", "b"}}},
      {"small files differ", 10, {{"a", "0123456789"}, {"b", "0123456780"}}, {}},
      {"empty files", 0, {{"a", ""}, {"b", ""}, {"c", ""}}, {{"a", "b", "c"}}},
      {"exactly one head, equal",
       4096,
       {{"a", pattern(4096, 1)}, {"b", pattern(4096, 1)}},
       {{"a", "b"}}},
      {"one byte past the head differs",
       4097,
       {{"a", pattern(4097, 1)}, {"b", pattern(4097, 1, {{4096, 'x'}})}},
       {}},
      {"last byte differs", big, {{"a", pattern(big, 2)}, {"b", pattern(big, 2, lastByte)}}, {}},
      {"middle block differs",
       big,
       {{"a", pattern(big, 2)}, {"b", pattern(big, 2, middle)}, {"c", pattern(big, 2)}},
       {{"a", "c"}}},
      {"head differs", big, {{"a", pattern(big, 2)}, {"b", pattern(big, 2, head)}}, {}},
      // Equal heads come together first, then the groups within them by their first file.
      {"order of heads, then of groups",
       big,
       {{"a", pattern(big, 3)},
        {"b", pattern(big, 3, head)},
        {"c", pattern(big, 3, middle)},
        {"d", pattern(big, 3, head)},
        {"e", pattern(big, 3, middle)},
        {"f", pattern(big, 3)}},
       {{"a", "f"}, {"c", "e"}, {"b", "d"}}},
      {"three parts after one head",
       big,
       {{"a", pattern(big, 4)},
        {"b", pattern(big, 4, lastByte)},
        {"c", pattern(big, 4, middle)},
        {"d", pattern(big, 4, lastByte)},
        {"e", pattern(big, 4)},
        {"f", pattern(big, 4, middle)}},
       {{"a", "e"}, {"b", "d"}, {"c", "f"}}},
  };
  for (const auto& c : cases) {
    testing::TempDir dir;
    std::vector<std::string> paths;
    for (const auto& [name, content] : c.files) paths.push_back(dir.write(name, content).string());
    EXPECT_EQ(named_groups(paths, c.size), c.expected) << c.what;
  }
}

TEST(SameContentGroups, FilesThatCannotBeReadAreLeftOut) {
  testing::TempDir dir;
  const std::string content = pattern(70'000, 5);
  const auto fifo = dir.path() / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::vector<std::string> paths = {dir.write("a", content).string(),
                                          (dir.path() / "missing").string(), fifo.string(),
                                          dir.path().string(), dir.write("b", content).string()};
  EXPECT_EQ(named_groups(paths, content.size()), (Groups{{"a", "b"}}));
  EXPECT_EQ(named_groups({paths[0], paths[1]}, content.size()), Groups{});
}

// Long files are compared in stretches on several threads: a difference in any stretch, or
// a file shorter than the others, sets a file apart.
TEST(SameContentGroups, LongFilesDifferingInAnyStretch) {
  testing::TempDir dir;
  const std::uint64_t size = 100 * kMiB + 4097;  // three stretches
  const std::uint64_t marks[] = {5000, 50 * kMiB, 90 * kMiB + 3, size - 1};
  std::vector<std::string> paths;
  auto add = [&](const std::string& name, std::map<std::uint64_t, char> changes,
                 std::uint64_t length) {
    const auto path = dir.path() / name;
    write_marked(path, length, changes);
    paths.push_back(path.string());
  };
  std::map<std::uint64_t, char> base;
  for (const auto at : marks) base[at] = 'm';
  add("a", base, size);
  for (std::size_t i = 0; i < std::size(marks); ++i) {
    auto changed = base;
    changed[marks[i]] = 'n';
    add("differs" + std::to_string(i), changed, size);
  }
  add("b", base, size);
  EXPECT_EQ(named_groups(paths, size), (Groups{{"a", "b"}}));
  // Files that grew since their size was read still compare to their end.
  add("longer", base, size + 1);
  add("longer too", base, size + 1);
  EXPECT_EQ(named_groups(paths, size), (Groups{{"a", "b"}, {"longer", "longer too"}}));
}

// Many files with one head are told apart by their digests instead of side by side; many
// files of one size keep only the digests of their heads. The answer stays the same.
TEST(SameContentGroups, ManyFilesOfOneSizeOrOneHead) {
  for (const std::size_t size : {std::size_t{4000}, std::size_t{6000}}) {
    testing::TempDir dir;
    const std::size_t count = 4300;  // more head bytes than are kept as they are
    std::vector<std::string> paths;
    Groups expected(5);
    for (std::size_t i = 0; i < count; ++i) {
      const std::string name = "f" + std::to_string(i);
      std::string content;
      if (i < 30) {
        // Thirty files with one head, compared side by side, in three contents after it (or
        // in the head's last byte for the files that fit in one head).
        content = pattern(size, 7, {{size - 1, static_cast<char>('a' + i % 3)}});
        expected[i % 3].push_back(name);
      } else if (i < 70) {
        // Forty with another head, too many to compare side by side, in two contents.
        content = pattern(size, 8, {{size - 1, static_cast<char>('a' + i % 2)}});
        expected[3 + i % 2].push_back(name);
      } else {
        content = pattern(size, static_cast<unsigned>(100 + i));
      }
      paths.push_back(dir.write(name, content).string());
    }
    EXPECT_EQ(named_groups(paths, size), expected) << size;
  }
}

// A size with many pairs holds only the descriptors of the pair being compared.
TEST(SameContentGroups, ManyPairsOfOneSizeWithFewDescriptors) {
  testing::TempDir dir;
  const std::size_t size = 5000;
  std::vector<std::string> paths;
  for (unsigned pair = 0; pair < 200; ++pair) {
    for (const char* side : {"a", "b"}) {
      paths.push_back(dir.write(side + std::to_string(pair), pattern(size, pair)).string());
    }
  }
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
  struct rlimit few = saved;
  few.rlim_cur = 128;
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &few), 0);
  const auto groups = same_content_groups(size, paths);
  ::setrlimit(RLIMIT_NOFILE, &saved);
  EXPECT_EQ(groups.size(), 200u);
}

}  // namespace
}  // namespace zt::files
