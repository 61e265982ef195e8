#include "cleaner/trash_emptying.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "files/hash.h"
#include "platform/linux/freedesktop_trash.h"
#include "platform/mount_table.h"
#include "support/fake_environment.h"
#include "support/mount_namespace.h"
#include "support/temp_dir.h"

// Helpers of their own name: the files of this folder are compiled together.
namespace trash_emptying_test {

namespace zts = zt::testing;
namespace fs = std::filesystem;
using zt::cleaner::empty_trash_folders;
using zt::cleaner::TrashEmptying;
using zt::platform::TrashFolder;

std::string digest(const fs::path& path) {
  return zt::files::hash_file_sha256(path.string()).value_or("missing");
}

std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> sorted(std::vector<std::string> lines) {
  std::sort(lines.begin(), lines.end());
  return lines;
}

class TrashEmptyingTest : public ::testing::Test {
 protected:
  TrashEmptyingTest() : home_(dir_.mkdir("home").string()) {
    dir_.write("outside/keep/precious.txt", "precious");
    precious_ = digest(dir_.path() / "outside/keep/precious.txt");
  }

  // A trash folder holding one entry with its record, below `top`.
  fs::path trash_with_entry(const std::string& relative) {
    dir_.write(relative + "/files/entry.txt", "entry");
    dir_.write(relative + "/info/entry.txt.trashinfo", "[Trash Info]\n");
    return dir_.path() / relative;
  }

  zts::TempDir dir_;
  zts::ScopedHome home_;
  std::string precious_;
};

// Every entry of files/ goes for good, links as links, with the records of what went, the
// expunged folder and the size cache; an entry that cannot go stays with its record, and its
// trash is named as one that stayed.
TEST_F(TrashEmptyingTest, EntriesGoWithTheirRecordsAndWhatStaysIsSaid) {
  const auto trash = dir_.path() / "home/.local/share/Trash";
  for (const char* entry :
       {"files/old.txt", "files/folder/nested/deep.bin", "files/.hidden", "files/stuck.txt",
        "info/old.txt.trashinfo", "info/folder.trashinfo", "info/.hidden.trashinfo",
        "info/stuck.txt.trashinfo", "info/stray.trashinfo", "info/link.trashinfo",
        "expunged/gone/x", "directorysizes"}) {
    dir_.write(std::string("home/.local/share/Trash/") + entry, "trashed");
  }
  fs::create_directory_symlink(dir_.path() / "outside/keep", trash / "files/link");
  zt::cleaner::CleanHooks hooks;
  hooks.unlinkAt = [](int folderFd, const char* name, int flags) {
    if (std::string_view(name) == "stuck.txt") {
      errno = EBUSY;
      return -1;
    }
    return ::unlinkat(folderFd, name, flags);
  };

  const auto emptied = empty_trash_folders({{trash, trash.parent_path()}}, hooks);
  EXPECT_EQ(sorted(emptied.removedPaths),
            sorted({(trash / "files/old.txt").string(), (trash / "files/folder").string(),
                    (trash / "files/.hidden").string(), (trash / "files/link").string()}));
  EXPECT_EQ(emptied.freedBytes, 21u);  // the three files of 7 bytes; the link frees nothing
  EXPECT_EQ(emptied.failures, std::vector<std::string>{(trash / "files/stuck.txt").string() + ": " +
                                                       std::strerror(EBUSY)});
  EXPECT_EQ(emptied.keptTrashes, std::vector<std::string>{trash.string()});
  EXPECT_EQ(emptied.keptReasons, std::vector<std::string>{"entriesLeft"});
  EXPECT_EQ(names_in(trash / "files"), std::vector<std::string>{"stuck.txt"});
  EXPECT_EQ(names_in(trash / "info"), std::vector<std::string>{"stuck.txt.trashinfo"});
  EXPECT_TRUE(names_in(trash / "expunged").empty());
  EXPECT_FALSE(fs::exists(trash / "directorysizes"));
  EXPECT_EQ(digest(dir_.path() / "outside/keep/precious.txt"), precious_);
}

// A trash folder that is a link, or someone else's, is refused whole with its reason; one that
// is not there is passed over without a word.
TEST_F(TrashEmptyingTest, ATrashThatIsALinkOrSomeoneElsesStaysWhole) {
  const auto volumes = dir_.mkdir("volumes");
  const auto linked = volumes / "a/.Trash-1000";
  fs::create_directories(linked.parent_path());
  fs::create_directory_symlink(dir_.path() / "outside", linked);
  const auto others = trash_with_entry("volumes/b/.Trash-1000");
  const bool chowned = ::geteuid() == 0 && ::chown(others.c_str(), 65534, 65534) == 0;
  const auto missing = volumes / "c/.Trash-1000";

  const auto emptied = empty_trash_folders({{linked, linked.parent_path()},
                                            {others, others.parent_path()},
                                            {missing, missing.parent_path()}});
  std::vector<std::string> failures{linked.string() +
                                    " is a link or not a folder: nothing in it was removed"};
  std::vector<std::string> kept{linked.string()};
  std::vector<std::string> reasons{"linkOrNotFolder"};
  if (chowned) {
    failures.push_back(others.string() + " does not belong to you: nothing in it was removed");
    kept.push_back(others.string());
    reasons.push_back("notYours");
    EXPECT_EQ(names_in(others / "files"), std::vector<std::string>{"entry.txt"});
  }
  EXPECT_EQ(emptied.failures, failures);
  EXPECT_EQ(emptied.keptTrashes, kept);
  EXPECT_EQ(emptied.keptReasons, reasons);
  EXPECT_EQ(digest(dir_.path() / "outside/keep/precious.txt"), precious_);
}

// A trash whose files/ or info/ folder is a link to a folder elsewhere is refused whole: the
// line says which folder is the link, nothing in the trash goes and the folder the link
// points to keeps every file as it was.
TEST_F(TrashEmptyingTest, AFilesOrInfoFolderThatIsALinkIsRefusedAndNothingOutsideIsTouched) {
  for (const std::string part : {"files", "info"}) {
    SCOPED_TRACE(part);
    const auto trash = dir_.path() / ("home-" + part + "/Trash");
    const auto elsewhere = dir_.write("elsewhere-" + part + "/report.txt", "not in the trash");
    const auto kept = digest(elsewhere);
    const std::string other = part == "files" ? "info" : "files";
    const auto inside = dir_.write("home-" + part + "/Trash/" + other + "/entry.txt", "trashed");
    const auto insideDigest = digest(inside);
    fs::create_directory_symlink(elsewhere.parent_path(), trash / part);

    const auto emptied = empty_trash_folders({{trash, trash.parent_path()}});
    EXPECT_EQ(emptied.failures,
              std::vector<std::string>{(trash / part).string() +
                                       " is a link or not a folder: nothing in it was removed"});
    EXPECT_EQ(emptied.keptTrashes, std::vector<std::string>{trash.string()});
    EXPECT_EQ(emptied.keptReasons, std::vector<std::string>{"linkOrNotFolder"});
    EXPECT_TRUE(emptied.removedPaths.empty());
    EXPECT_EQ(digest(elsewhere), kept);
    EXPECT_EQ(digest(inside), insideDigest);
    EXPECT_TRUE(fs::is_symlink(trash / part));
  }
}

// The system's mounts, narrowed to the volumes of the test: nothing of the machine's own is
// ever listed, let alone emptied.
struct TestVolumes final : zt::platform::MountTable {
  fs::path root;

  std::optional<std::uint64_t> mount_of(int folderFd, const fs::path& folder) const override {
    return zt::platform::system_mount_table().mount_of(folderFd, folder);
  }
  std::optional<fs::path> top_of(std::uint64_t id) const override {
    return zt::platform::system_mount_table().top_of(id);
  }
  std::vector<fs::path> tops() const override {
    std::vector<fs::path> inside;
    for (auto& top : zt::platform::system_mount_table().tops()) {
      const auto relative = top.lexically_relative(root);
      if (!relative.empty() && *relative.begin() != "..") inside.push_back(top);
    }
    return inside;
  }
};

// A real second file system in a namespace of the test's own: a clean moves one entry into
// the home trash and one into the trash at the volume's top; emptying the Trash then finds
// and empties both.
TEST_F(TrashEmptyingTest, TheTrashAtAVolumesTopIsEmptiedWithTheHomeTrash) {
  const auto volume = dir_.mkdir("volumes/usb");
  const auto homeFile = dir_.write("home/docs/report.txt", "home");
  const auto run = zts::run_with_tmpfs_mounts({volume}, [&] {
    std::ofstream(volume / "report.txt") << "volume";
    TestVolumes mounts;
    mounts.root = dir_.path() / "volumes";
    zt::platform::FreedesktopTrash trash({.mounts = &mounts});
    std::ostringstream report;
    for (const auto& path : {homeFile, volume / "report.txt"}) {
      if (!trash.move_to_trash(path)) report << "not moved: " << path << "\n";
    }
    const auto folders = trash.folders();
    for (const auto& folder : folders) {
      report << "trash: " << folder.folder.string() << " below " << folder.trusted.string() << "\n";
    }
    const auto emptied = empty_trash_folders(folders);
    report << "removed " << emptied.removedPaths.size() << ", " << emptied.freedBytes << " bytes, "
           << emptied.failures.size() << " failed\n";
    for (const auto& folder : folders) {
      report << folder.folder.filename().string() << ": "
             << names_in(folder.folder / "files").size() << " entries, "
             << names_in(folder.folder / "info").size() << " records\n";
    }
    return report.str();
  });
  if (!run.report) GTEST_SKIP() << "no mount namespace can be made here: " << run.whyNot;
  const auto uid = std::to_string(::getuid());
  const auto homeTrash = dir_.path() / "home/.local/share/Trash";
  EXPECT_EQ(*run.report,
            "trash: " + homeTrash.string() + " below " + homeTrash.parent_path().string() + "\n" +
                "trash: " + (volume / (".Trash-" + uid)).string() + " below " + volume.string() +
                "\n" + "removed 2, 10 bytes, 0 failed\n" + "Trash: 0 entries, 0 records\n" +
                ".Trash-" + uid + ": 0 entries, 0 records\n");
}

}  // namespace trash_emptying_test
