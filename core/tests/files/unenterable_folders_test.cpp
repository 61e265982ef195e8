// A folder that can be listed but not entered (read without search permission for its user)
// shows its names but none of their sizes or contents. The three file tools count it as a
// folder they could not read, as they count one they cannot list, and never as an empty one.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engines/security_engine.h"
#include "files/file_times.h"
#include "files/large_files.h"
#include "files/unprivileged.h"
#include "files/walker.h"
#include "support/temp_dir.h"

namespace zt::files {
namespace {

namespace fs = std::filesystem;
constexpr std::uint64_t kSize = 3000;

// open/a.bin and open/b.bin are copies; listed/ (depth 1) and deep/1/2/3/listed/ (below the
// disk map's depth 4, inside one walk) hold more copies and two files of another content, and
// can be read but not entered.
class UnenterableFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::open_to_everyone(dir_.path());
    for (const char* name : {"open/a.bin", "open/b.bin", "listed/c.bin", "deep/1/2/3/listed/g.bin"})
      testing::write_sized(tree() / name, kSize, 'p');
    for (const char* name : {"listed/d.bin", "listed/e.bin"})
      testing::write_sized(tree() / name, kSize, 'q');
    for (const auto& folder : fs::recursive_directory_iterator(dir_.path())) {
      if (folder.is_directory()) testing::open_to_everyone(folder.path());
    }
    for (const char* listed : {"listed", "deep/1/2/3/listed"}) {
      fs::permissions(tree() / listed,
                      fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
  }
  void TearDown() override {
    for (const char* listed : {"listed", "deep/1/2/3/listed"})
      fs::permissions(tree() / listed, fs::perms::owner_all);
  }
  fs::path tree() const { return dir_.path() / "tree"; }

  testing::TempDir dir_;
};

TEST_F(UnenterableFolders, AreCountedAsUnreadableByTheThreeFileTools) {
  const std::string root = tree().string();
  const std::string listed = (tree() / "listed").string();
  const bridge::ScanCoverageData twoUnreadable{0, 2}, rootUnreadable{3, 0};
  struct Case {
    const char* tool;
    // What went wrong, or an empty text.
    std::function<std::string()> check;
  } cases[] = {
      {"duplicates",
       [&] {
         const auto found = find_duplicate_files(root, 0, true);
         std::string failure;
         if (found.coverage != twoUnreadable) failure += "coverage; ";
         if (found.groupCount != 1 || found.groups[0].files.size() != 2)
           failure += "only the open copies make a group; ";
         if (find_duplicate_files(listed, 0, true).coverage != rootUnreadable) failure += "root";
         return failure;
       }},
      {"large files",
       [&] {
         const auto found = find_large_files_at(root, 0, 500, std::nullopt);
         std::string failure;
         if (found.coverage != twoUnreadable) failure += "coverage; ";
         if (found.files.size() != 2) failure += std::to_string(found.files.size()) + " files; ";
         if (find_large_files_at(listed, 0, 500, std::nullopt).coverage != rootUnreadable)
           failure += "root";
         return failure;
       }},
      {"disk map",
       [&] {
         const auto scan = build_disk_usage_tree(root);
         std::string failure;
         if (scan.coverage != twoUnreadable) failure += "coverage; ";
         if (scan.root.size != 2 * kSize || scan.root.fileCount != 2)
           failure += "size " + std::to_string(scan.root.size) + "; ";
         for (const auto& child : scan.root.children) {
           if (child.name == "listed" && (child.size != 0 || !child.children.empty()))
             failure += "listed/ shows files; ";
         }
         if (build_disk_usage_tree(listed).coverage != rootUnreadable) failure += "root";
         return failure;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    testing::expect_unprivileged(c.check);
  }
}

TEST_F(UnenterableFolders, AFolderThatCanBeEnteredIsNotCounted) {
  for (const char* listed : {"listed", "deep/1/2/3/listed"})
    fs::permissions(tree() / listed,
                    fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  testing::expect_unprivileged([&] {
    const auto found = find_large_files_at(tree().string(), 0, 500, std::nullopt);
    return found.files.size() == 6 && found.coverage == bridge::ScanCoverageData{}
               ? std::string()
               : std::to_string(found.files.size()) + " files";
  });
}

}  // namespace
}  // namespace zt::files
