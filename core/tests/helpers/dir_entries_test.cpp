#include "helpers/dir_entries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "support/temp_dir.h"

namespace {

// A listing whose second entry cannot be read: advancing past it reports an error.
class ListingWithUnreadableEntry {
 public:
  ListingWithUnreadableEntry() = default;
  explicit ListingWithUnreadableEntry(std::vector<std::filesystem::path> names)
      : names_(std::move(names)) {}

  const std::filesystem::directory_entry& operator*() {
    current_ = std::filesystem::directory_entry(names_[at_]);
    return current_;
  }
  void increment(std::error_code& error) {
    ++at_;
    if (at_ == 1) {  // the entry at 1 fails to read and is stepped over
      error = std::make_error_code(std::errc::io_error);
      ++at_;
    }
  }
  bool operator!=(const ListingWithUnreadableEntry& end) const {
    return !(at_ >= names_.size() && end.names_.empty());
  }

 private:
  std::vector<std::filesystem::path> names_;
  std::size_t at_ = 0;
  std::filesystem::directory_entry current_;
};

TEST(ReadableDirEntries, PassesOverAnEntryThatCannotBeRead) {
  const auto entries = zt::helpers::readable_dir_entries(
      ListingWithUnreadableEntry({"/d/first", "/d/broken", "/d/third", "/d/fourth"}));
  std::vector<std::string> names;
  for (const auto& entry : entries) names.push_back(entry.path().string());
  EXPECT_EQ(names, (std::vector<std::string>{"/d/first", "/d/third", "/d/fourth"}));
}

TEST(ReadableDirEntries, ListsARealFolderAndReportsOneThatCannotBeOpened) {
  zt::testing::TempDir tmp;
  tmp.write("a.txt", "a");
  tmp.mkdir("sub");
  std::error_code error;
  const auto entries = zt::helpers::readable_dir_entries(tmp.path(), error);
  EXPECT_FALSE(error);
  std::set<std::string> names;
  for (const auto& entry : entries) names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"a.txt", "sub"}));

  EXPECT_TRUE(zt::helpers::readable_dir_entries(tmp.path() / "missing", error).empty());
  EXPECT_TRUE(error);
}

}  // namespace
