#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engines/security_engine.h"
#include "files/file_times.h"
#include "files/unprivileged.h"
#include "support/temp_dir.h"
#include "zt_bridge/core_records.h"

namespace zt::files {
namespace {

namespace fs = std::filesystem;

bridge::DiskNodeData tree_of(const std::string& root) { return build_disk_usage_tree(root).root; }

const bridge::DiskNodeData* child(const bridge::DiskNodeData& node, std::string_view name) {
  for (const auto& c : node.children) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

TEST(DiskUsage, AMissingRootIsSaidAndAFileRootIsMeasured) {
  testing::TempDir dir;
  const auto missing = (dir.path() / "absent").string();
  EXPECT_EQ(build_disk_usage_tree(missing),
            (bridge::DiskUsageScanData{{"absent", missing, 0, true, 8, {}, 0}, {1, 0}, {}}));
  testing::write_sparse(dir.path() / "song.mp3", 1234);
  const auto file = (dir.path() / "song.mp3").string();
  EXPECT_EQ(build_disk_usage_tree(file),
            (bridge::DiskUsageScanData{{"song.mp3", file, 1234, false, 3, {}, 1}, {}, {}}));
}

TEST(DiskUsage, FilesAreFoldedIntoBucketsPerClass) {
  testing::TempDir dir;
  testing::write_sparse(dir.path() / "a.pdf", 100);
  testing::write_sparse(dir.path() / "b.png", 30);
  testing::write_sparse(dir.path() / "c.PNG", 40);
  testing::write_sparse(dir.path() / "sub/x.bin", 500);
  const auto root = dir.path().string();
  const auto tree = tree_of(root);
  EXPECT_EQ(tree.size, 670u);
  EXPECT_EQ(tree.fileCount, 4u);
  ASSERT_EQ(tree.children.size(), 3u);
  EXPECT_EQ(tree.children[0].name, "sub");  // largest first
  EXPECT_EQ(tree.children[1],
            (bridge::DiskNodeData{"1 file", root + "/__filebucket_0__", 100, false, 0, {}, 1}));
  EXPECT_EQ(tree.children[2],
            (bridge::DiskNodeData{"2 files", root + "/__filebucket_1__", 70, false, 1, {}, 2}));
  EXPECT_EQ(tree.children[0].children.at(0).path, root + "/sub/__filebucket_8__");
}

// Hidden entries below the top and tool folders get no cells of their own, yet every byte
// counts in its folder's totals, as du counts it: in the folder's set-aside bucket.
TEST(DiskUsage, HiddenAndToolFoldersCountInTheirFoldersSetAsideBucket) {
  testing::TempDir dir;
  const auto root = dir.path().string();
  testing::write_sparse(dir.path() / ".cache/c", 10);  // hidden at the top: a cell
  testing::write_sparse(dir.path() / "p/.git/objects/pack/p.pack", 30'000'000);
  testing::write_sparse(dir.path() / "p/node_modules/m/index.js", 40);    // tool folder
  testing::write_sparse(dir.path() / "p/src/a/.secret.bin", 20'000'000);  // hidden, three down
  testing::write_sparse(dir.path() / "p/src/main.rs", 1000);
  testing::write_sparse(dir.path() / "build/b", 10);  // a tool folder at the top
  testing::write_sparse(dir.path() / "Build/B", 10);  // not one: case counts
  const auto tree = tree_of(root);
  EXPECT_EQ(tree.size, 50'001'070u);
  EXPECT_EQ(tree.fileCount, 7u);
  EXPECT_NE(child(tree, ".cache"), nullptr);
  EXPECT_NE(child(tree, "Build"), nullptr);
  EXPECT_EQ(child(tree, "build"), nullptr);
  EXPECT_EQ(*child(tree, "1 file"),
            (bridge::DiskNodeData{"1 file", root + "/__filebucket_9__", 10, false, 9, {}, 1}));
  const auto* project = child(tree, "p");
  ASSERT_NE(project, nullptr);
  EXPECT_EQ(project->size, 50'001'040u);
  EXPECT_EQ(
      project->children.at(0),
      (bridge::DiskNodeData{"2 files", root + "/p/__filebucket_9__", 30'000'040, false, 9, {}, 2}));
  const auto* folder = child(*child(*project, "src"), "a");
  ASSERT_NE(folder, nullptr);
  EXPECT_EQ(folder->size, 20'000'000u);
  EXPECT_EQ(folder->children.at(0).path, root + "/p/src/a/__filebucket_9__");
  // Every folder's figures are the sum of its cells'.
  std::function<void(const bridge::DiskNodeData&)> check = [&](const bridge::DiskNodeData& n) {
    if (!n.isDirectory || n.children.empty()) return;
    std::uint64_t sum = 0, files = 0;
    for (const auto& c : n.children) {
      sum += c.size;
      files += c.fileCount;
      check(c);
    }
    EXPECT_EQ(sum, n.size) << n.path;
    EXPECT_EQ(files, n.fileCount) << n.path;
  };
  check(tree);
}

// A file with names inside a tool folder and outside counts once, in the cell of the name the
// walk meets first, and its names in the tool folder name the folder's set-aside bucket.
TEST(DiskUsage, ALinkedFileInAToolFolderCountsOnce) {
  testing::TempDir dir;
  const auto root = dir.path().string();
  testing::write_sparse(dir.path() / "a/.git/objects/o", 5000);
  fs::create_directories(dir.path() / "a/.git/refs");
  fs::create_hard_link(dir.path() / "a/.git/objects/o", dir.path() / "a/.git/refs/o");
  fs::create_directories(dir.path() / "z");
  fs::create_hard_link(dir.path() / "a/.git/objects/o", dir.path() / "z/o");
  const auto scan = build_disk_usage_tree(root);
  EXPECT_EQ(scan.root.size, 5000u);
  EXPECT_EQ(scan.root.fileCount, 1u);
  ASSERT_EQ(scan.linkedFiles.size(), 1u);
  using Cell = std::tuple<std::string, int, bool>;
  std::vector<Cell> cells;
  for (const auto& name : scan.linkedFiles[0].names) {
    cells.emplace_back(name.folder, name.fileClass, name.folded);
  }
  std::sort(cells.begin(), cells.end());
  EXPECT_EQ(cells, (std::vector<Cell>{
                       {root + "/a", 9, false}, {root + "/a", 9, false}, {root + "/z", 8, false}}));
  const auto& first = scan.linkedFiles[0].names.front();
  const auto* folder = child(scan.root, first.folder == root + "/a" ? "a" : "z");
  ASSERT_EQ(folder->children.size(), 1u);
  EXPECT_EQ(folder->children[0].path,
            first.folder + "/__filebucket_" + std::to_string(first.fileClass) + "__");
  EXPECT_EQ(folder->children[0].size, 5000u);
}

TEST(DiskUsage, FoldersAtDepthFourCarryTheirWholeSubtree) {
  testing::TempDir dir;
  testing::write_sparse(dir.path() / "1/2/3/4/f", 5);
  testing::write_sparse(dir.path() / "1/2/3/4/node_modules/.m/deep/g", 7);
  testing::write_sparse(dir.path() / "1/2/3/4/5/6/h", 11);
  fs::create_symlink(dir.path() / "1", dir.path() / "1/2/3/4/loop");
  const auto tree = tree_of(dir.path().string());
  const auto* four = child(*child(*child(*child(tree, "1"), "2"), "3"), "4");
  ASSERT_NE(four, nullptr);
  EXPECT_TRUE(four->children.empty());
  EXPECT_EQ(four->size, 23u);
  EXPECT_EQ(four->fileCount, 3u);
  EXPECT_EQ(tree.size, 23u);
}

TEST(DiskUsage, UnreadableFoldersAreCountedAtEveryDepth) {
  testing::TempDir dir;
  testing::open_to_everyone(dir.path());
  testing::write_sparse(dir.path() / "locked/f", 5);          // listed folder, depth 1
  testing::write_sparse(dir.path() / "a/b/c/d/locked/g", 7);  // folded below depth 4
  testing::write_sparse(dir.path() / "open/h", 11);
  for (const auto* locked : {"locked", "a/b/c/d/locked"}) {
    fs::permissions(dir.path() / locked, fs::perms::none);
  }
  testing::expect_unprivileged([&] {
    const auto scan = build_disk_usage_tree(dir.path().string());
    const auto* locked = child(scan.root, "locked");
    std::string failure;
    if (scan.coverage != bridge::ScanCoverageData{0, 2}) failure += "coverage; ";
    if (locked == nullptr || locked->size != 0 || !locked->isDirectory) failure += "node; ";
    if (scan.root.size != 11) failure += "size " + std::to_string(scan.root.size);
    return failure;
  });
  for (const auto* locked : {"locked", "a/b/c/d/locked"}) {
    fs::permissions(dir.path() / locked, fs::perms::owner_all);
  }
}

TEST(DiskUsage, AnUnreadableRootIsSaid) {
  testing::TempDir dir;
  testing::open_to_everyone(dir.path());
  testing::write_sparse(dir.path() / "locked/f", 5);
  fs::permissions(dir.path() / "locked", fs::perms::none);
  const auto root = (dir.path() / "locked").string();
  testing::expect_unprivileged([&] {
    return build_disk_usage_tree(root).coverage == bridge::ScanCoverageData{3, 0}
               ? std::string()
               : std::string("not said");
  });
  fs::permissions(dir.path() / "locked", fs::perms::owner_all);
}

// A 20 MB file with ten names, in listed folders, in a folder measured whole at depth 4 and
// beside another at the root, counts once, as du counts it: in the folder where the walk meets
// its first name.
TEST(DiskUsage, AFileWithTenNamesCountsOnce) {
  constexpr std::uint64_t kSize = 20'000'000;
  const std::vector<std::string> names = {
      "a/film.mkv",         "a/again.mkv",     "b/film.mkv", "b/c/film.mkv",   "1/2/3/4/film.mkv",
      "1/2/3/4/5/film.mkv", "1/2/3/4/6/7.mkv", "film.mkv",   "d/e/f/film.mkv", "d/film.bin"};
  for (int run = 0; run < 3; ++run) {
    testing::TempDir dir;
    testing::write_sparse(dir.path() / names.front(), kSize);
    for (std::size_t i = 1; i < names.size(); ++i) {
      fs::create_directories((dir.path() / names[i]).parent_path());
      fs::create_hard_link(dir.path() / names.front(), dir.path() / names[i]);
    }
    testing::write_sparse(dir.path() / "b/other.mkv", 1000);
    testing::write_sparse(dir.path() / "1/2/3/4/5/other.bin", 500);
    const auto tree = tree_of(dir.path().string());
    EXPECT_EQ(tree.size, kSize + 1500);
    EXPECT_EQ(tree.fileCount, 3u);
    // Every folder's total is the sum of its children's: the file sits in exactly one bucket.
    std::uint64_t counted = 0;
    std::function<void(const bridge::DiskNodeData&)> check = [&](const bridge::DiskNodeData& n) {
      if (!n.isDirectory || n.children.empty()) {
        if (n.size >= kSize) ++counted;
        return;
      }
      std::uint64_t sum = 0, files = 0;
      for (const auto& c : n.children) {
        sum += c.size;
        files += c.fileCount;
        check(c);
      }
      EXPECT_EQ(sum, n.size) << n.path;
      EXPECT_EQ(files, n.fileCount) << n.path;
    };
    check(tree);
    EXPECT_EQ(counted, 1u);
    EXPECT_EQ(tree_of(dir.path().string()), tree) << "the same folder counts it every time";
  }
}

// The files with other names come with every name the scan met, in walk order, each as the
// cell that counts it when it is the first: the tree counts the file in the cell of the first.
TEST(DiskUsage, FilesWithOtherNamesComeWithTheCellsOfTheirNames) {
  testing::TempDir dir;
  const auto root = dir.path().string();
  testing::write_sparse(dir.path() / "a/film.mkv", 5000);
  fs::create_directories(dir.path() / "b/c/d/e");
  fs::create_hard_link(dir.path() / "a/film.mkv", dir.path() / "b/c/d/e/deep.mkv");
  fs::create_hard_link(dir.path() / "a/film.mkv", dir.path() / "notes.txt");
  testing::write_sparse(dir.path() / "lone.bin", 700);
  fs::create_hard_link(dir.path() / "lone.bin", dir.path() / "b/lone.bin");
  testing::write_sparse(dir.path() / "plain.txt", 11);
  const auto clean = build_disk_usage_tree(root);
  ASSERT_EQ(clean.linkedFiles.size(), 2u);
  using Cell = std::tuple<std::string, int, bool>;
  auto cells = [](const bridge::LinkedFileData& file) {
    std::vector<Cell> out;
    for (const auto& name : file.names) out.emplace_back(name.folder, name.fileClass, name.folded);
    return out;
  };
  for (const auto& file : clean.linkedFiles) {
    auto met = cells(file);
    std::sort(met.begin(), met.end());
    if (file.size == 5000) {
      EXPECT_EQ(file.nameCount, 3u);
      EXPECT_EQ(met, (std::vector<Cell>{
                         {root, 0, false}, {root + "/a", 2, false}, {root + "/b/c/d/e", 8, true}}));
    } else {
      EXPECT_EQ(file.size, 700u);
      EXPECT_EQ(file.nameCount, 2u);
      EXPECT_EQ(met.size(), 2u) << "both names lie in the tree";
    }
    // The first name's cell is the one that counts the file.
    const auto& first = file.names.front();
    const bridge::DiskNodeData* folder = &clean.root;
    for (const auto& part : fs::path(first.folder.substr(root.size())))
      if (part != "/" && !part.empty()) folder = child(*folder, part.string());
    ASSERT_NE(folder, nullptr);
    if (first.folded) {
      EXPECT_GE(folder->size, file.size);
    } else {
      const auto bucket =
          std::find_if(folder->children.begin(), folder->children.end(), [&](const auto& c) {
            return c.path ==
                   first.folder + "/__filebucket_" + std::to_string(first.fileClass) + "__";
          });
      ASSERT_NE(bucket, folder->children.end());
      EXPECT_GE(bucket->size, file.size);
    }
  }
  EXPECT_EQ(clean.root.size, 5000u + 700u + 11u);
}

// A folder whose name is not UTF-8 is listed under its own bytes, beside the folder its lossy
// text would name, with its name shown escaped.
TEST(DiskUsage, AFolderWhoseNameIsNotUtf8IsListedExactly) {
  testing::TempDir dir;
  testing::write_sparse(dir.path() / "bad\xff/f", 5);
  testing::write_sparse(dir.path() / "bad\xef\xbf\xbd/g", 7);  // the name the first would become
  testing::write_sparse(dir.path() / "odd\xfe.bin", 3);        // a file: only its bucket is listed
  const auto root = dir.path().string();
  const auto scan = build_disk_usage_tree(root);
  EXPECT_EQ(scan.coverage, (bridge::ScanCoverageData{0, 0}));
  EXPECT_EQ(scan.root.size, 15u);
  EXPECT_EQ(scan.root.fileCount, 3u);
  std::vector<std::string> paths;
  for (const auto& node : scan.root.children) paths.push_back(node.path);
  EXPECT_EQ(paths, (std::vector<std::string>{root + "/bad\xef\xbf\xbd", root + "/bad\xff",
                                             root + "/__filebucket_8__"}));
  EXPECT_EQ(child(scan.root, "bad\xef\xbf\xbd")->size, 7u);
  EXPECT_EQ(child(scan.root, "bad\\xff")->size, 5u);
}

}  // namespace
}  // namespace zt::files
