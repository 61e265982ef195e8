#include "platform/linux/freedesktop_trash.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include "helpers/no_follow_open.h"
#include "helpers/unique_fd.h"
#include "support/fake_environment.h"
#include "support/mount_namespace.h"
#include "support/temp_dir.h"

namespace {

namespace zts = zt::testing;
namespace fs = std::filesystem;
using namespace zt::platform;

std::string read(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// The Path= value of a .trashinfo record.
std::string recorded_path(const fs::path& record) {
  const auto text = read(record);
  const auto start = text.find("\nPath=");
  if (start == std::string::npos) return {};
  const auto end = text.find('\n', start + 1);
  return text.substr(start + 6, end - start - 6);
}

class FreedesktopTrashTest : public ::testing::Test {
 protected:
  FreedesktopTrashTest() : home_(dir_.mkdir("home").string()) {}

  zts::TempDir dir_;
  zts::ScopedHome home_;
  fs::path trashFolder_ = dir_.path() / "home/.local/share/Trash";
};

TEST_F(FreedesktopTrashTest, MovesIntoFilesAndWritesTheRecord) {
  const auto victim = dir_.write("home/My Notes%.txt", "notes");
  FreedesktopTrash trash;
  const auto moved = trash.move_to_trash(victim);
  ASSERT_TRUE(moved.ok()) << moved.error().message;
  EXPECT_EQ(moved.value(), trashFolder_ / "files/My Notes%.txt");
  EXPECT_FALSE(fs::exists(victim));
  EXPECT_EQ(read(moved.value()), "notes");

  const auto info = read(trashFolder_ / "info/My Notes%.txt.trashinfo");
  const std::regex shape(
      "\\[Trash Info\\]\nPath=(.*)\nDeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\n");
  std::smatch match;
  ASSERT_TRUE(std::regex_match(info, match, shape)) << info;
  EXPECT_EQ(match[1].str(), percent_encode_path(victim.string()));
  EXPECT_TRUE(match[1].str().ends_with("/My%20Notes%25.txt"));
}

TEST_F(FreedesktopTrashTest, NamesThatAreTakenGetASuffix) {
  FreedesktopTrash trash;
  ASSERT_TRUE(trash.move_to_trash(dir_.write("home/a/report", "1")).ok());
  const auto second = trash.move_to_trash(dir_.write("home/b/report", "2"));
  ASSERT_TRUE(second.ok());
  EXPECT_TRUE(
      std::regex_match(second.value().filename().string(), std::regex("report\\.[0-9a-f]{8}")))
      << second.value();
  EXPECT_TRUE(
      fs::exists(trashFolder_ / "info" / (second.value().filename().string() + ".trashinfo")));
}

// Many entries of one name: every one gets a name of its own, and its record names the place
// it came from, so each can be put back.
TEST_F(FreedesktopTrashTest, SameNamedEntriesGetDistinctNamesAndRecords) {
  FreedesktopTrash trash;
  std::set<std::string> names;
  for (int i = 0; i < 60; ++i) {
    const auto victim = dir_.write("home/" + std::to_string(i) + "/notes.txt", std::to_string(i));
    const auto moved = trash.move_to_trash(victim);
    ASSERT_TRUE(moved.ok()) << moved.error().message;
    EXPECT_EQ(read(moved.value()), std::to_string(i));
    const auto name = moved.value().filename().string();
    EXPECT_TRUE(names.insert(name).second) << name;
    EXPECT_EQ(recorded_path(trashFolder_ / "info" / (name + ".trashinfo")),
              percent_encode_path(victim.string()));
  }
  EXPECT_TRUE(names.contains("notes.txt"));
}

// An entry already in the Trash is never overwritten: not a file without its record, not a
// record without its file, whether it holds the entry's own name or a suffixed one.
TEST_F(FreedesktopTrashTest, EntriesAlreadyInTheTrashAreKept) {
  dir_.write("home/.local/share/Trash/files/report", "old file");
  dir_.write("home/.local/share/Trash/files/report.0000002a", "old suffixed file");
  dir_.write("home/.local/share/Trash/info/report.0000002b.trashinfo", "old record");
  std::vector<std::string> suffixes = {"0000002a", "0000002b", "0000002c"};
  FreedesktopTrash trash({.suffixes = [&suffixes] {
    auto next = suffixes.front();
    suffixes.erase(suffixes.begin());
    return next;
  }});
  const auto victim = dir_.write("home/docs/report", "new");
  const auto moved = trash.move_to_trash(victim);
  ASSERT_TRUE(moved.ok()) << moved.error().message;
  EXPECT_EQ(moved.value(), trashFolder_ / "files/report.0000002c");
  EXPECT_EQ(read(moved.value()), "new");
  EXPECT_EQ(recorded_path(trashFolder_ / "info/report.0000002c.trashinfo"),
            percent_encode_path(victim.string()));
  EXPECT_EQ(read(trashFolder_ / "files/report"), "old file");
  EXPECT_EQ(read(trashFolder_ / "files/report.0000002a"), "old suffixed file");
  EXPECT_EQ(read(trashFolder_ / "info/report.0000002b.trashinfo"), "old record");
  EXPECT_FALSE(fs::exists(trashFolder_ / "info/report.trashinfo"));
  EXPECT_FALSE(fs::exists(trashFolder_ / "info/report.0000002a.trashinfo"));
}

// A name near the longest the file system takes still goes to the Trash, cut so that its
// record's name fits too, and its record keeps the whole original path.
TEST_F(FreedesktopTrashTest, LongNamesAreCutToFitWithTheirRecords) {
  const auto nameMax = static_cast<std::size_t>(::pathconf(dir_.path().c_str(), _PC_NAME_MAX));
  std::string umlauts;
  while (umlauts.size() + 2 <= nameMax) umlauts += "\xC3\xBC";
  for (const auto& name : {std::string(nameMax, 'a'), umlauts}) {
    FreedesktopTrash trash;
    std::set<std::string> names;
    for (const auto* folder : {"one", "two"}) {
      const auto victim = dir_.write("home/" + std::string(folder) + "/" + name, folder);
      const auto moved = trash.move_to_trash(victim);
      ASSERT_TRUE(moved.ok()) << moved.error().message;
      const auto inTrash = moved.value().filename().string();
      EXPECT_LE(inTrash.size() + std::string_view(".trashinfo").size(), nameMax);
      EXPECT_TRUE(names.insert(inTrash).second);
      EXPECT_EQ(read(moved.value()), folder);
      EXPECT_EQ(recorded_path(trashFolder_ / "info" / (inTrash + ".trashinfo")),
                percent_encode_path(victim.string()));
    }
  }
}

// Names chosen against a trash that only exists in memory: `taken` says which names are in
// use; every claim of a free name takes it.
struct MemoryTrash {
  std::function<bool(const std::string&)> taken = [](const std::string&) { return false; };
  std::set<std::string> names;
  std::size_t tries = 0;

  NameClaim operator()(const std::string& name) {
    ++tries;
    if (taken(name) || !names.insert(name).second) return NameClaim::Taken;
    return NameClaim::Claimed;
  }
};

std::optional<std::string> choose(MemoryTrash& trash, std::string_view name,
                                  std::size_t nameMax = 255) {
  return choose_trash_name(name, nameMax, std::ref(trash), random_trash_suffix);
}

// Twenty thousand entries of one name all get names, with about two tries each: finding a
// free name does not grow with the number already there.
TEST(TrashNames, ManySameNamedEntriesFindFreeNamesInFewTries) {
  MemoryTrash trash;
  constexpr std::size_t kEntries = 20000;
  for (std::size_t i = 0; i < kEntries; ++i) ASSERT_TRUE(choose(trash, "photo.jpg")) << i;
  EXPECT_EQ(trash.names.size(), kEntries);
  EXPECT_LT(trash.tries, 2 * kEntries + 100);
}

// A trash already holding "report" and "report.2" up to "report.9999" still takes another.
TEST(TrashNames, NumberedNamesInUseLeaveRoom) {
  MemoryTrash trash;
  trash.taken = [](const std::string& name) {
    if (name == "report") return true;
    if (!name.starts_with("report.")) return false;
    const auto number = name.substr(7);
    return number.find_first_not_of("0123456789") == std::string::npos && number.size() <= 4;
  };
  const auto name = choose(trash, "report");
  ASSERT_TRUE(name);
  EXPECT_TRUE(name->starts_with("report."));
  EXPECT_LE(trash.tries, 3u);
}

TEST(TrashNames, NamesAreCutToFitWithTheirRecord) {
  struct Case {
    std::string name;
    std::size_t nameMax;
    bool ownTaken;
    std::string expected;  // a suffix is shown as "*"
  };
  const std::string umlauts = "\xC3\xBC\xC3\xBC\xC3\xBC";  // three two-byte characters
  const std::vector<Case> cases = {
      {"notes.txt", 255, false, "notes.txt"},
      {"notes.txt", 19, false, "notes.txt"},
      {"notes.txt", 18, false, "notes.tx"},
      {"notes.txt", 40, true, "notes.txt.*"},
      {"notes.txt", 20, true, "notes.tx.*"},
      {umlauts, 15, false, "\xC3\xBC\xC3\xBC"},
      {umlauts, 14, false, "\xC3\xBC\xC3\xBC"},
      {umlauts, 13, false, "\xC3\xBC"},
      {"notes.txt", 10, false, ""},
      {"notes.txt", 19, true, "notes.t.*"},
      {"notes.txt", 12, true, ""},  // no room left for a suffix
  };
  for (const auto& c : cases) {
    MemoryTrash trash;
    if (c.ownTaken) trash.taken = [](const std::string& name) { return !name.ends_with('*'); };
    const auto name = choose_trash_name(c.name, c.nameMax, std::ref(trash), [] { return "*"; });
    EXPECT_EQ(name.value_or(""), c.expected) << c.name << " in " << c.nameMax;
  }
}

// A claim that fails for another reason than a taken name ends the search at once.
TEST(TrashNames, AFailedClaimEndsTheSearch) {
  std::size_t tries = 0;
  const auto failing = [&tries](const std::string&) {
    ++tries;
    return NameClaim::Failed;
  };
  EXPECT_FALSE(choose_trash_name("report", 255, failing, random_trash_suffix));
  EXPECT_EQ(tries, 1u);
  const auto alwaysTaken = [](const std::string&) { return NameClaim::Taken; };
  EXPECT_FALSE(choose_trash_name("report", 255, alwaysTaken, random_trash_suffix));
  EXPECT_FALSE(choose_trash_name("report", 255, alwaysTaken, [] { return std::string(); }));
}

TEST_F(FreedesktopTrashTest, LinksGoAsLinksAndMissingEntriesFail) {
  const auto target = dir_.write("home/target", "kept");
  const auto link = dir_.path() / "home/link";
  fs::create_symlink(target, link);
  FreedesktopTrash trash;
  const auto moved = trash.move_to_trash(link);
  ASSERT_TRUE(moved.ok());
  EXPECT_TRUE(fs::is_symlink(moved.value()));
  EXPECT_EQ(read(target), "kept");

  const auto missing = trash.move_to_trash(dir_.path() / "home/none");
  EXPECT_FALSE(missing.ok());
  EXPECT_FALSE(fs::exists(trashFolder_ / "info/none.trashinfo"));
}

// The move reaches its entry through folders opened without following a link: an entry
// behind a linked folder stays where it is, unchanged, and the Trash stays empty.
TEST_F(FreedesktopTrashTest, AnEntryBehindALinkedFolderIsNotMoved) {
  const auto outside = dir_.write("outside/sub/b.log", "system log");
  fs::create_directories(dir_.path() / "home/real");
  fs::create_directory_symlink(dir_.path() / "outside", dir_.path() / "home/real/linkB");
  FreedesktopTrash trash;
  const auto moved = trash.move_to_trash(dir_.path() / "home/real/linkB/sub/b.log");
  ASSERT_FALSE(moved.ok());
  EXPECT_EQ(moved.error().message, zt::helpers::kThroughLinkText);
  EXPECT_EQ(read(outside), "system log");
  EXPECT_FALSE(fs::exists(trashFolder_ / "files/b.log"));
  EXPECT_FALSE(fs::exists(trashFolder_ / "info/b.log.trashinfo"));
}

TEST_F(FreedesktopTrashTest, XdgDataHomeChoosesTheHomeTrash) {
  zts::FakeEnvironment env;
  env.variables["HOME"] = (dir_.path() / "home").string();
  env.variables["XDG_DATA_HOME"] = (dir_.path() / "data").string();
  ScopedEnvironment guard(env);
  EXPECT_EQ(home_trash_folder(), dir_.path() / "data/Trash");
  env.variables["XDG_DATA_HOME"] = "relative/data";
  EXPECT_EQ(home_trash_folder(), dir_.path() / "home/.local/share/Trash");
}

// The folder of an entry opened as the clean executor opens it, and the entry's name.
struct OpenedEntry {
  zt::helpers::UniqueFd folder;
  TrashEntry entry;

  explicit OpenedEntry(const fs::path& path)
      : folder(::open(path.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)),
        entry{folder.get(), path.parent_path(), path.filename().string()} {}
};

// Every record in info/ that is complete, by the Path= it holds.
std::set<std::string> complete_records(const fs::path& trash) {
  std::set<std::string> paths;
  if (!fs::exists(trash / "info")) return paths;
  for (const auto& record : fs::directory_iterator(trash / "info")) {
    const auto text = read(record.path());
    if (text.ends_with("\n") && text.find("\nDeletionDate=") != std::string::npos) {
      paths.insert(recorded_path(record.path()));
    }
  }
  return paths;
}

// The records of a batch are saved in one go, and only then does any entry move; a batch
// with nothing staged saves nothing.
TEST_F(FreedesktopTrashTest, ABatchSavesItsRecordsOnceBeforeAnyEntryMoves) {
  std::vector<fs::path> victims;
  std::set<std::string> expected;
  for (int i = 0; i < 12; ++i) {
    const auto name = i % 2 == 0 ? std::string("same.txt") : "own-" + std::to_string(i);
    victims.push_back(dir_.write("home/" + std::to_string(i) + "/" + name, std::to_string(i)));
    expected.insert(percent_encode_path(victims.back().string()));
  }
  int saves = 0;
  std::string seenAtSave;
  FreedesktopTrash trash({.saveRecords = [&](int) {
    ++saves;
    for (const auto& victim : victims) {
      if (!fs::exists(victim))
        seenAtSave += "moved before its record was saved: " + victim.string();
    }
    if (complete_records(trashFolder_) != expected) seenAtSave += "records incomplete";
    return 0;
  }});
  const auto batch = trash.begin_batch();
  for (const auto& victim : victims) {
    const OpenedEntry opened(victim);
    const auto failure = batch->stage(opened.entry);
    ASSERT_FALSE(failure) << failure->message;
  }
  EXPECT_EQ(saves, 0);
  const auto moved = batch->commit();
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(seenAtSave, "");
  ASSERT_EQ(moved.size(), victims.size());
  for (std::size_t i = 0; i < victims.size(); ++i) {
    ASSERT_TRUE(moved[i].ok()) << moved[i].error().message;
    EXPECT_EQ(read(moved[i].value()), std::to_string(i));
    EXPECT_EQ(recorded_path(trashFolder_ / "info" /
                            (moved[i].value().filename().string() + ".trashinfo")),
              percent_encode_path(victims[i].string()));
  }
  EXPECT_TRUE(batch->commit().empty());
  batch->finish();
  EXPECT_EQ(saves, 1);
}

// When the records cannot be saved, no entry moves and no record is left behind.
TEST_F(FreedesktopTrashTest, RecordsThatCannotBeSavedMoveNothing) {
  const auto victim = dir_.write("home/docs/report", "kept");
  FreedesktopTrash trash({.saveRecords = [](int) {
    errno = EIO;
    return -1;
  }});
  const auto batch = trash.begin_batch();
  const OpenedEntry opened(victim);
  ASSERT_FALSE(batch->stage(opened.entry));
  const auto moved = batch->commit();
  ASSERT_EQ(moved.size(), 1u);
  ASSERT_FALSE(moved.front().ok());
  EXPECT_EQ(moved.front().error().message,
            std::string("cannot save the trash record: ") + std::strerror(EIO));
  EXPECT_EQ(read(victim), "kept");
  EXPECT_TRUE(fs::is_empty(trashFolder_ / "info"));
  EXPECT_TRUE(fs::is_empty(trashFolder_ / "files"));
}

// Between staging and moving, the entry may be replaced, removed, or its folder swapped for a
// link: what is there then was not chosen, so it stays, and the staged record goes.
TEST_F(FreedesktopTrashTest, AnEntryThatChangedAfterStagingStaysWhereItIs) {
  struct Case {
    std::string name;
    std::function<void(const fs::path& folder)> change;
  };
  const auto elsewhere = dir_.mkdir("elsewhere");
  const std::vector<Case> cases = {
      {"replaced",
       [&](const fs::path& folder) {
         std::ofstream(folder / "new") << "newer";
         fs::rename(folder / "new", folder / "entry");
       }},
      {"removed", [](const fs::path& folder) { fs::remove(folder / "entry"); }},
      {"folder swapped for a link",
       [&](const fs::path& folder) {
         std::ofstream(elsewhere / "entry") << "other";
         fs::rename(folder, folder.string() + "-moved");
         fs::create_directory_symlink(elsewhere, folder);
       }},
  };
  FreedesktopTrash trash;
  for (const auto& c : cases) {
    const auto victim = dir_.write("home/" + c.name + "/entry", "chosen");
    const auto batch = trash.begin_batch();
    {
      const OpenedEntry opened(victim);
      ASSERT_FALSE(batch->stage(opened.entry)) << c.name;
    }
    c.change(victim.parent_path());
    const auto moved = batch->commit();
    ASSERT_EQ(moved.size(), 1u);
    ASSERT_FALSE(moved.front().ok()) << c.name;
    EXPECT_EQ(moved.front().error().message, "it changed before it could be moved to the trash");
    EXPECT_TRUE(fs::is_empty(trashFolder_ / "info")) << c.name;
    EXPECT_TRUE(fs::is_empty(trashFolder_ / "files")) << c.name;
  }
  EXPECT_EQ(read(dir_.path() / "home/replaced/entry"), "newer");
  EXPECT_EQ(read(elsewhere / "entry"), "other");
}

TEST_F(FreedesktopTrashTest, NeitherTheTrashNorAFolderHoldingItGoesIntoTheTrash) {
  FreedesktopTrash trash;
  ASSERT_TRUE(trash.move_to_trash(dir_.write("home/first", "1")).ok());
  const auto inside = trash.move_to_trash(trashFolder_ / "files/first");
  ASSERT_FALSE(inside.ok());
  EXPECT_EQ(inside.error().message,
            "the entry is part of the trash: " + (trashFolder_ / "files/first").string());
  const auto holding = trash.move_to_trash(dir_.path() / "home/.local");
  ASSERT_FALSE(holding.ok());
  EXPECT_EQ(holding.error().message, "the trash " + trashFolder_.string() + " lies inside " +
                                         (dir_.path() / "home/.local").string());
  EXPECT_TRUE(fs::exists(trashFolder_ / "files/first"));
}

// Volumes of the test's own: each folder in `tops` is the top of a volume; every other folder
// lies on the volume of "/", which holds the home trash.
struct FixtureMounts final : MountTable {
  std::vector<fs::path> volumeTops;

  std::optional<std::uint64_t> mount_of(int, const fs::path& folder) const override {
    std::uint64_t id = 0;
    for (std::size_t i = 0; i < volumeTops.size(); ++i) {
      const auto inside = folder.lexically_relative(volumeTops[i]);
      if (!inside.empty() && *inside.begin() != "..") id = i + 1;
    }
    return id;
  }
  std::optional<fs::path> top_of(std::uint64_t id) const override {
    return id == 0 ? fs::path("/") : volumeTops.at(id - 1);
  }
  std::vector<fs::path> tops() const override { return volumeTops; }
};

// An entry on a volume other than the home's and where it must end up.
struct VolumeCase {
  std::string name;
  std::string entry;                                 // below the volume's top
  std::function<bool(const fs::path& top)> prepare;  // false: the case cannot be set up here
  std::string trash;  // below the top; empty when the entry must stay
  std::string error;  // what the refusal says after the trash folder's path
};

// The administrator's sticky .Trash when there is one that is no link, with a folder of the
// user's own in it; else a .Trash-$uid of the user's own. A link on the way to either, a
// .Trash without the sticky bit and someone else's folder are never used. `decoy` is a
// world-writable folder that links point to.
std::vector<VolumeCase> volume_cases(const fs::path& decoy) {
  const auto uid = std::to_string(::getuid());
  const auto sticky = [](const fs::path& folder) {
    fs::create_directory(folder);
    return ::chmod(folder.c_str(), 01777) == 0;
  };
  const auto link = [decoy](const std::string& name) {
    return [decoy, name](const fs::path& top) {
      fs::create_directory_symlink(decoy, top / name);
      return true;
    };
  };
  const auto nothing = [](const fs::path&) { return true; };
  return {
      {"no trash yet", "sub/data.txt", nothing, ".Trash-" + uid, ""},
      {"entry at the top", "data.txt", nothing, ".Trash-" + uid, ""},
      {"sticky shared trash", "sub/data.txt",
       [sticky](const fs::path& top) { return sticky(top / ".Trash"); }, ".Trash/" + uid, ""},
      {"shared trash without the sticky bit", "sub/data.txt",
       [](const fs::path& top) {
         fs::create_directory(top / ".Trash");
         return ::chmod((top / ".Trash").c_str(), 0777) == 0;
       },
       ".Trash-" + uid, ""},
      {"shared trash that is a link", "sub/data.txt", link(".Trash"), ".Trash-" + uid, ""},
      {"own folder in the shared trash is a link", "sub/data.txt",
       [sticky, link, uid](const fs::path& top) {
         return sticky(top / ".Trash") && link(".Trash/" + uid)(top);
       },
       ".Trash-" + uid, ""},
      {"own trash that is a link", "sub/data.txt", link(".Trash-" + uid), "",
       " is a link or not a folder"},
      {"own trash of another user", "sub/data.txt",
       [uid](const fs::path& top) {
         fs::create_directory(top / (".Trash-" + uid));
         return ::geteuid() == 0 && ::chown((top / (".Trash-" + uid)).c_str(), 65534, 65534) == 0;
       },
       "", " does not belong to you"},
  };
}

// Moves each case's entry from the volume at its top (tops[i] for cases[i]); every way the
// outcome differs from the case's, one line each, and nothing when all went as they should.
std::string move_on_volumes(FreedesktopTrash& trash, const std::vector<VolumeCase>& cases,
                            const std::vector<fs::path>& tops, const fs::path& decoy,
                            const fs::path& homeTrash) {
  const auto uid = std::to_string(::getuid());
  std::ostringstream faults;
  const auto expect = [&](const std::string& name, const auto& seen, const auto& wanted) {
    if (seen != wanted) faults << name << ": " << seen << " instead of " << wanted << "\n";
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto& c = cases[i];
    const auto& top = tops[i];
    if (!c.prepare(top)) continue;
    const auto victim = top / c.entry;
    fs::create_directories(victim.parent_path());
    std::ofstream(victim) << c.name;
    const auto moved = trash.move_to_trash(victim);
    if (c.trash.empty()) {
      const auto message =
          moved.ok() ? "moved to " + moved.value().string() : moved.error().message;
      expect(c.name, message,
             "no trash can be used on the volume at " + top.string() + ": " +
                 (top / (".Trash-" + uid)).string() + c.error);
      expect(c.name, read(victim), c.name);
      continue;
    }
    if (!moved.ok()) {
      faults << c.name << ": not moved: " << moved.error().message << "\n";
      continue;
    }
    expect(c.name, moved.value(), top / c.trash / "files/data.txt");
    expect(c.name, read(moved.value()), c.name);
    expect(c.name, recorded_path(top / c.trash / "info/data.txt.trashinfo"), c.entry);
    expect(c.name, static_cast<int>(fs::status(top / c.trash).permissions()),
           static_cast<int>(fs::perms::owner_all));
  }
  if (!fs::is_empty(decoy)) faults << "something went through a link into " << decoy << "\n";
  if (fs::exists(homeTrash)) faults << "the home trash was used\n";
  return faults.str();
}

// Volumes of the test's own, named by their top folders; any other folder lies on the volume
// of "/", which holds the home trash.
TEST_F(FreedesktopTrashTest, EntriesOnAnotherVolumeGoToTheTrashAtItsTop) {
  const auto decoy = dir_.mkdir("decoy");
  ::chmod(decoy.c_str(), 01777);
  const auto cases = volume_cases(decoy);
  FixtureMounts mounts;
  for (const auto& c : cases) mounts.volumeTops.push_back(dir_.mkdir("volumes/" + c.name));
  FreedesktopTrash trash({.mounts = &mounts});
  EXPECT_EQ(move_on_volumes(trash, cases, mounts.volumeTops, decoy, trashFolder_), "");
}

// The trash folders the emptying looks at: the home trash, then on each volume its own trash
// or its folder in a sticky shared trash, as moves use them; a link or someone else's folder
// there is listed for the emptying to refuse. A volume listed twice, and a volume without a
// trash, add nothing.
TEST_F(FreedesktopTrashTest, FoldersAreTheHomeTrashAndTheTrashesAtTheVolumesTops) {
  const auto uid = std::to_string(::getuid());
  fs::create_directories(trashFolder_);
  FixtureMounts mounts;
  const auto own = dir_.mkdir("volumes/own");
  fs::create_directory(own / (".Trash-" + uid));
  const auto shared = dir_.mkdir("volumes/shared");
  fs::create_directories(shared / ".Trash" / uid);
  ::chmod((shared / ".Trash").c_str(), 01777);
  const auto plain = dir_.mkdir("volumes/plain");  // a .Trash without the sticky bit
  fs::create_directories(plain / ".Trash" / uid);
  const auto linked = dir_.mkdir("volumes/linked");
  fs::create_directory_symlink(dir_.mkdir("decoy"), linked / (".Trash-" + uid));
  const auto bare = dir_.mkdir("volumes/bare");
  mounts.volumeTops = {own, shared, plain, linked, bare, own};
  FreedesktopTrash trash({.mounts = &mounts});
  EXPECT_EQ(trash.folders(), (std::vector<TrashFolder>{{trashFolder_, trashFolder_.parent_path()},
                                                       {own / (".Trash-" + uid), own},
                                                       {shared / ".Trash" / uid, shared},
                                                       {linked / (".Trash-" + uid), linked}}));
}

// The same on real file systems: each volume a tmpfs mounted in a namespace of the test's
// own, found through the system's mount table. A read-only volume, where no trash can be
// made, keeps its entry and says why.
TEST_F(FreedesktopTrashTest, EntriesOnAMountedVolumeGoToTheTrashAtItsTop) {
  const auto decoy = dir_.mkdir("decoy");
  ::chmod(decoy.c_str(), 01777);
  const auto cases = volume_cases(decoy);
  std::vector<fs::path> tops;
  for (const auto& c : cases) tops.push_back(dir_.mkdir("volumes/" + c.name));
  const auto readOnly = dir_.mkdir("volumes/read-only");
  auto mountPoints = tops;
  mountPoints.push_back(readOnly);
  const auto run = zts::run_with_tmpfs_mounts(mountPoints, [&] {
    std::ofstream(readOnly / "stuck.txt") << "stuck";
    if (::mount(nullptr, readOnly.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
      return std::string("cannot make the volume read-only: ") + std::strerror(errno);
    }
    FreedesktopTrash trash;
    auto faults = move_on_volumes(trash, cases, tops, decoy, trashFolder_);
    const auto stuck = trash.move_to_trash(readOnly / "stuck.txt");
    faults += "read-only: " + (stuck.ok() ? "moved" : stuck.error().message) + ", " +
              read(readOnly / "stuck.txt");
    return faults;
  });
  if (!run.report) GTEST_SKIP() << "no mount namespace can be made here: " << run.whyNot;
  const auto uid = std::to_string(::getuid());
  EXPECT_EQ(*run.report, "read-only: no trash can be used on the volume at " + readOnly.string() +
                             ": " + (readOnly / (".Trash-" + uid)).string() +
                             " cannot be made: Read-only file system, stuck");
}

// Each line of the mount table gives the mount's id, its device and where it is mounted.
TEST(MountTable, LinesGiveIdDeviceTopAndType) {
  std::ifstream in(std::string(ZT_FIXTURES_DIR) + "/files/mountinfo.txt");
  std::stringstream text;
  text << in.rdbuf();
  const auto entries = parse_mount_info(text.str() + "garbage line\n");
  ASSERT_EQ(entries.size(), 11u);
  const auto& home = entries[9];
  EXPECT_EQ(home.id, 41u);
  EXPECT_EQ(home.device, makedev(259, 3));
  EXPECT_EQ(home.mountPoint, "/home");
  EXPECT_EQ(home.type, "ext4");
  EXPECT_EQ(entries[10].mountPoint, "/mnt/odd name");
}

TEST(TrashText, PercentEncodingKeepsUnreservedBytesAndSlashes) {
  EXPECT_EQ(percent_encode_path("/home/me/a b/ü.txt"), "/home/me/a%20b/%C3%BC.txt");
  EXPECT_EQ(percent_encode_path("x~y_z-1.2"), "x~y_z-1.2");
  EXPECT_EQ(trash_info_text("dir/f", 0).substr(0, 25), "[Trash Info]\nPath=dir/f\nD");
}

}  // namespace
