// A link at the top of a junk folder is sized as a link: the clean removes the link alone, so
// what points elsewhere is never counted as junk; and nothing behind a linked scan place is
// offered at all.
#include <gtest/gtest.h>

#include <filesystem>

#include "cleaner/category_scanners.h"
#include "cleaner/folder_size.h"
#include "cleaner/junk_scan.h"
#include "support/scan_fixture.h"

namespace zt::cleaner {
namespace {

namespace fs = std::filesystem;
using testing::days_ago;
using testing::relative_paths;
using testing::run_family;
using Paths = std::vector<std::string>;

class LinkedEntries : public ::testing::Test {
 protected:
  LinkedEntries() {
    f.environment().platform = HostPlatform::Linux;
    outsideFolder = f.temp().path() / "outside";
    f.temp().write("outside/big.bin", std::string(2'000'000, 'x'));
    outsideFile = f.temp().write("outside-file.bin", std::string(1'000'000, 'y'));
    for (const auto& entry : fs::recursive_directory_iterator(f.temp().path() / "outside")) {
      testing::set_mtime(entry.path(), days_ago(30));
    }
    testing::set_mtime(outsideFile, days_ago(30));
  }

  testing::ScanFixture f;
  fs::path outsideFolder;
  fs::path outsideFile;
};

TEST_F(LinkedEntries, ALinkToAFolderMeasuresNothing) {
  const auto link = f.home() / "folder-link";
  fs::create_directory_symlink(outsideFolder, link);
  const auto size = folder_size_and_newest(link);
  EXPECT_EQ(size.bytes, 0u);
  EXPECT_TRUE(size.complete);
  EXPECT_EQ(folder_size_and_newest(outsideFolder).bytes, 2'000'000u);
}

TEST_F(LinkedEntries, LinksAtTheTopOfTheCacheAndDownloadsAreNotOffered) {
  struct Case {
    const char* folder;
    ScannerFindings (*scan)(const CategoryScanContext&);
  };
  const Case cases[] = {{".cache", scan_user_caches}, {"Downloads", scan_downloads}};
  for (const auto& c : cases) {
    f.file(std::string(c.folder) + "/real/data.bin", 300, days_ago(30));
    fs::create_directory_symlink(outsideFolder, f.home() / c.folder / "folder-link");
    fs::create_symlink(outsideFile, f.home() / c.folder / "file-link");
    const auto items = run_family(c.scan, f.environment(), {std::chrono::hours(1)}).items;
    EXPECT_EQ(relative_paths(items, f.home()), Paths{std::string(c.folder) + "/real"}) << c.folder;
    for (const auto& item : items) EXPECT_EQ(item.size, 300u) << c.folder;
  }
}

// A scan place or category folder made a link (to the system's log folder, say) is not the
// user's: nothing behind it is offered, while the user's real logs still are.
TEST_F(LinkedEntries, NothingBehindALinkedScanPlaceIsOffered) {
  // Shaped so that every linked place below finds log files and caches behind its link.
  for (const char* folder : {"", "log/", "logs/"}) {
    f.temp().write(std::string("var-log/") + folder + "syslog", std::string(500, 's'));
    f.temp().write(std::string("var-log/") + folder + "dpkg.log.1", std::string(700, 'd'));
    f.temp().write(std::string("var-log/") + folder + "app/data.bin", std::string(900, 'a'));
  }
  for (const auto& entry : fs::recursive_directory_iterator(f.temp().path() / "var-log")) {
    testing::set_mtime(entry.path(), days_ago(30));
  }
  struct Case {
    const char* linked;   // made a link to the system's log folder
    const char* realLog;  // the one log that stays offered
  };
  const Case cases[] = {
      {".local/state/log", ".cache/logs/mine.log"},
      {".cache/logs", ".local/state/log/mine.log"},
      {".local/state", ".cache/logs/mine.log"},
      {".cache", ".local/state/log/mine.log"},
  };
  for (const auto& c : cases) {
    fs::remove_all(f.home());
    fs::create_directories(f.home() / c.linked);
    fs::remove(f.home() / c.linked);
    fs::create_directory_symlink(f.temp().path() / "var-log", f.home() / c.linked);
    f.file(c.realLog, 40, days_ago(30));
    const auto result =
        run_junk_scan_in(JunkScanRequest{{"logs", "userCache"}, 0, false, 0}, f.environment());
    Paths offered;
    for (const auto& category : result) {
      for (const auto& path : relative_paths(category.items, f.home())) offered.push_back(path);
    }
    EXPECT_EQ(offered, Paths{c.realLog}) << c.linked;
    EXPECT_EQ(result[0].totalBytes + result[1].totalBytes, 40u) << c.linked;
  }
}

}  // namespace
}  // namespace zt::cleaner
