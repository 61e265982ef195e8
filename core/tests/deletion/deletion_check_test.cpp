#include "deletion/deletion_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bridge/data_folder.h"
#include "support/fake_environment.h"
#include "support/temp_dir.h"
#include "zt_bridge/operation_handlers.h"

namespace {

using zt::deletion::classify_deletion_target;
using zt::deletion::deletion_refusal_code;
using zt::deletion::DeletionVerdict;
using zt::deletion::protected_system_root;

// A home folder in a temporary tree, installed as HOME for each test.
class DeletionCheck : public testing::Test {
 protected:
  DeletionCheck() : home_(tmp_.mkdir("home/user")), scopedHome_(home_.string()) {
    tmp_.mkdir("home/user/Library/Caches/com.vendor.app");
    tmp_.mkdir("home/user/Library/Application Support/ZelMor Tarvo/logs");
    tmp_.mkdir("home/user/Library/Caches/zelmor");
    tmp_.mkdir("home/user/Documents");
  }

  void SetUp() override {
    if (protected_system_root(tmp_.path() / "probe") != std::nullopt) {
      GTEST_SKIP() << "the temporary folder " << tmp_.path() << " lies in a protected location";
    }
  }

  std::string inHome(const std::string& relative) const { return (home_ / relative).string(); }

  zt::testing::TempDir tmp_;
  std::filesystem::path home_;
  zt::testing::ScopedHome scopedHome_;
};

struct RootCase {
  std::string path;
  std::optional<std::string> root;
};

TEST_F(DeletionCheck, ProtectedRootsAndWhatLiesBelowThem) {
  const RootCase cases[] = {
      {"/System", "/System"},
      {"/System/Library/CoreServices", "/System"},
      {"/System/", "/System"},
      {"//System//Library", "/System"},
      {"/usr//", "/usr"},
      {"/usr/local/bin/tool", "/usr"},
      {"/usr/../tmp/x", "/usr"},  // judged as written, before ".." is resolved
      {"/Library/Apple/x", "/Library/Apple"},
      {"/private/var/db/receipts", "/private/var/db"},
      {"/etc/hosts", "/etc"},
      {"/cores", "/cores"},
      {"/proc/1/status", "/proc"},
      {"/var/lib/dpkg", "/var/lib"},
      {"/opt/tool", "/opt"},
      {"/boot/vmlinuz", "/boot"},
      {"/run/user", "/run"},
      {"/snap/core", "/snap"},
      {"/usrx", std::nullopt},
      {"/Systemx/Library", std::nullopt},
      {"/Library/Vendor/Thing", std::nullopt},
      {"/var/tmp/file", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(protected_system_root(c.path), c.root) << c.path;
    EXPECT_EQ(classify_deletion_target(c.path),
              c.root ? DeletionVerdict::Protected : DeletionVerdict::Deletable)
        << c.path;
  }
}

TEST_F(DeletionCheck, FoldersContainingAProtectedLocationAreRefusedThemselves) {
  const RootCase cases[] = {
      {"/", "/"},
      {"//", "/"},
      {"/Library", "/Library"},
      {"/private/var", "/private/var"},
      {"/var/", "/var"},
      {tmp_.path().string(), tmp_.path().string()},  // holds the home folder
      {(tmp_.path() / "home").string() + "/", (tmp_.path() / "home").string()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(protected_system_root(c.path), c.root) << c.path;
    EXPECT_EQ(classify_deletion_target(c.path), DeletionVerdict::Protected) << c.path;
  }
}

TEST_F(DeletionCheck, RelativePathsAreRefused) {
  for (const std::string path : {"", "relative/file", "./file", "../home"}) {
    EXPECT_TRUE(protected_system_root(path).has_value()) << path;
    EXPECT_EQ(classify_deletion_target(path), DeletionVerdict::Protected) << path;
  }
}

TEST_F(DeletionCheck, TheHomeFolderIsRefusedByTheRootTestAndIsADataRoot) {
  EXPECT_EQ(protected_system_root(home_), home_.string());
  EXPECT_EQ(classify_deletion_target(home_), DeletionVerdict::DataRoot);
  EXPECT_EQ(classify_deletion_target(home_.string() + "/"), DeletionVerdict::DataRoot);
}

TEST_F(DeletionCheck, FixedDataFoldersAreDataRootsButWhatIsInsideThemIsNot) {
  const std::pair<std::string, DeletionVerdict> cases[] = {
      {"Library", DeletionVerdict::DataRoot},
      {"Library/", DeletionVerdict::DataRoot},
      {"Library/Caches", DeletionVerdict::DataRoot},
      {"Library/Caches/", DeletionVerdict::DataRoot},
      {"Library/Application Support", DeletionVerdict::DataRoot},
      {"Library/Preferences", DeletionVerdict::DataRoot},
      {"Library/Containers", DeletionVerdict::DataRoot},
      {"Library/Group Containers", DeletionVerdict::DataRoot},
      {"Library/Saved Application State", DeletionVerdict::DataRoot},
      {"Library/Logs", DeletionVerdict::DataRoot},
      {"Library/Caches/com.vendor.app", DeletionVerdict::Deletable},
      {"Library/Caches/com.vendor.app/blob", DeletionVerdict::Deletable},
      {"Documents", DeletionVerdict::DataRoot},
      {"Documents/report.txt", DeletionVerdict::Deletable},
      {"Library/Caches/zelmor", DeletionVerdict::Deletable},  // Caches holds no app data
      {"Library/Application Support/ZelMor Tarvo", DeletionVerdict::OwnAppData},
      {"Library/Application Support/ZelMor Tarvo/logs/today.log", DeletionVerdict::OwnAppData},
      {"Library/Preferences/com.zelmor.tarvo.plist", DeletionVerdict::OwnAppData},
      {"Library/Containers/app.ZELMOR.helper/Data", DeletionVerdict::OwnAppData},
      {"Library/Application Support/Other App", DeletionVerdict::Deletable},
  };
  for (const auto& [relative, verdict] : cases) {
    EXPECT_EQ(classify_deletion_target(inHome(relative)), verdict) << relative;
    EXPECT_FALSE(protected_system_root(inHome(relative)).has_value()) << relative;
  }
}

TEST_F(DeletionCheck, SymbolicLinksAreJudgedThroughTheirRealPath) {
  const auto intoUsr = tmp_.path() / "to-usr-share";
  const auto intoRoot = tmp_.path() / "to-root";
  const auto intoOwnData = tmp_.path() / "to-own-data";
  std::filesystem::create_directory_symlink("/usr/share", intoUsr);
  std::filesystem::create_directory_symlink("/", intoRoot);
  std::filesystem::create_directory_symlink(home_ / "Library/Application Support/ZelMor Tarvo",
                                            intoOwnData);

  EXPECT_EQ(protected_system_root(intoUsr), "/usr");
  EXPECT_EQ(classify_deletion_target(intoUsr), DeletionVerdict::Protected);
  EXPECT_EQ(protected_system_root(intoRoot), "/");
  EXPECT_EQ(classify_deletion_target(intoOwnData), DeletionVerdict::OwnAppData);
  // A path that does not exist has no real path and is judged as written.
  EXPECT_EQ(classify_deletion_target(intoUsr / "missing" / ".." / ".."),
            DeletionVerdict::Deletable);
}

TEST_F(DeletionCheck, RefusalCodesOfTheBridgeOperation) {
  EXPECT_EQ(deletion_refusal_code("/usr/bin"), "protected");
  EXPECT_EQ(deletion_refusal_code(inHome("Library/Caches")), "dataRoot");
  EXPECT_EQ(deletion_refusal_code(inHome("Library/Application Support/ZelMor Tarvo")),
            "zelmorData");
  EXPECT_EQ(deletion_refusal_code(inHome("Documents/report.txt")), std::nullopt);
}

TEST(DeletionCheckWithoutHome, OnlyTheSystemLocationsAreRefused) {
  zt::testing::FakeEnvironment env;
  env.variables["HOME"] = "";
  zt::platform::ScopedEnvironment guard(env);
  zt::testing::TempDir tmp;
  const auto caches = tmp.mkdir("Library/Caches");
  EXPECT_EQ(classify_deletion_target(caches), DeletionVerdict::Deletable);
  EXPECT_EQ(classify_deletion_target("/etc/passwd"), DeletionVerdict::Protected);
  EXPECT_EQ(classify_deletion_target("/"), DeletionVerdict::Protected);
}

TEST(RefusalLines, NameThePathAndTheReason) {
  EXPECT_EQ(zt::deletion::protected_root_refusal_line("/usr/bin/x", "/usr"),
            "Blocked: /usr/bin/x (protected system path under /usr)");
  EXPECT_EQ(zt::deletion::refusal_line("/Users/a/Library", "dataRoot"),
            "Blocked: /Users/a/Library (dataRoot)");
}

}  // namespace

namespace {

TEST_F(DeletionCheck, TheBridgeOperationAnswersWithTheRefusalCode) {
  EXPECT_EQ(zt::operations::deletion_refusal("/sbin/init"), "protected");
  EXPECT_EQ(zt::operations::deletion_refusal("relative"), "protected");
  EXPECT_EQ(zt::operations::deletion_refusal(inHome("Library")), "dataRoot");
  EXPECT_EQ(zt::operations::deletion_refusal(inHome("Library/Containers/zelmor.x")), "zelmorData");
  EXPECT_EQ(zt::operations::deletion_refusal(inHome("Documents")), "dataRoot");
  EXPECT_EQ(zt::operations::deletion_refusal(inHome("Documents/report.txt")), std::nullopt);
}

}  // namespace

namespace {

namespace fs = std::filesystem;

struct RefusalCase {
  std::string relative;
  std::optional<std::string> code;
};

// A home folder with its XDG base folders moved elsewhere by their variables, and the user
// database of the test's own.
class LinuxDataFolders : public testing::Test {
 protected:
  LinuxDataFolders() : guard_(env_) {
    env_.variables["HOME"] = home().string();
    for (const auto& [variable, folder] : {std::pair{"XDG_CONFIG_HOME", "config"},
                                           {"XDG_CACHE_HOME", "cache"},
                                           {"XDG_DATA_HOME", "data"},
                                           {"XDG_STATE_HOME", "state"}}) {
      env_.variables[variable] = tmp_.mkdir(folder).string();
    }
    tmp_.mkdir("home/.local/share/zelmor_tarvo");
    tmp_.mkdir("data/zelmor_tarvo/app_logs");
    tmp_.mkdir("home/Documents");
  }

  fs::path home() const { return tmp_.path() / "home"; }
  void expectRefusals(const std::vector<RefusalCase>& cases) const;
  std::string at(std::string_view relative) const { return (tmp_.path() / relative).string(); }

  zt::testing::TempDir tmp_;
  zt::testing::FakeEnvironment env_;
  zt::platform::ScopedEnvironment guard_;
};

void LinuxDataFolders::expectRefusals(const std::vector<RefusalCase>& cases) const {
  for (const auto& c : cases) {
    EXPECT_EQ(zt::operations::deletion_refusal(at(c.relative)), c.code) << c.relative;
  }
}

TEST_F(LinuxDataFolders, BaseFoldersAreDataRootsAndOwnDataIsRefusedWhateverTheVariablesSay) {
  tmp_.write("config/user-dirs.dirs",
             "# written by xdg-user-dirs-update\n"
             "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n"
             "XDG_DOWNLOAD_DIR=\"" +
                 at("elsewhere/dl") +
                 "\"\n"
                 "XDG_MUSIC_DIR=\"$HOME/\"\n");
  expectRefusals({
      {"home", "dataRoot"},
      {"home/.local", "dataRoot"},
      {"home/.config", "dataRoot"},
      {"home/.cache/", "dataRoot"},
      {"home/.local/share", "dataRoot"},
      {"home/.local/state", "dataRoot"},
      {"config", "dataRoot"},
      {"cache", "dataRoot"},
      {"data", "dataRoot"},
      {"state/", "dataRoot"},
      // Named by user-dirs.dirs, or by their usual names when it leaves them out.
      {"home/Dokumente", "dataRoot"},
      {"elsewhere/dl", "dataRoot"},
      {"home/Desktop", "dataRoot"},
      {"home/Pictures", "dataRoot"},
      {"home/Videos", "dataRoot"},
      {"home/Templates", "dataRoot"},
      {"home/Public", "dataRoot"},
      {"home/Documents", std::nullopt},  // renamed: an ordinary folder now
      {"home/Music", std::nullopt},
      // This application's data, below the variables and below their usual places.
      {"data/zelmor_tarvo", "zelmorData"},
      {"data/zelmor_tarvo/app_logs/zelmor_tarvo_2024-01-01.log", "zelmorData"},
      {"data/zelmor_tarvo/quarantine", "zelmorData"},
      {"state/zelmor_tarvo/logs", "zelmorData"},
      {"config/zelmor_tarvo/preferences.conf", "zelmorData"},
      {"home/.local/share/zelmor_tarvo", "zelmorData"},
      {"home/.local/state/zelmor_tarvo/logs", "zelmorData"},
      {"home/.config/zelmor_tarvo", "zelmorData"},
      // What lies inside them stays deletable.
      {"cache/zelmor_tarvo", std::nullopt},  // a cache loses nothing
      {"cache/pip", std::nullopt},
      {"home/.cache/uv", std::nullopt},
      {"data/Trash/files/x", std::nullopt},
      {"home/.local/share/other-app", std::nullopt},
      {"home/Dokumente/report.odt", std::nullopt},
      {"elsewhere/dl/setup.iso", std::nullopt},
  });
}

TEST_F(LinuxDataFolders, WithoutUserDirsTheUsualNamesCount) {
  for (const std::string name : {"Desktop", "Documents", "Downloads", "Music", "Pictures", "Videos",
                                 "Templates", "Public"}) {
    EXPECT_EQ(zt::operations::deletion_refusal(at("home/" + name)), "dataRoot") << name;
    EXPECT_EQ(zt::operations::deletion_refusal(at("home/" + name + "/inside")), std::nullopt)
        << name;
  }
}

TEST_F(LinuxDataFolders, RelativeVariablesCountForNothing) {
  env_.variables["XDG_CACHE_HOME"] = "cache";
  env_.variables["XDG_DATA_HOME"] = "";
  EXPECT_EQ(zt::operations::deletion_refusal(at("cache")), std::nullopt);
  EXPECT_EQ(zt::operations::deletion_refusal(at("data/zelmor_tarvo")), std::nullopt);
  EXPECT_EQ(zt::operations::deletion_refusal(at("home/.cache")), "dataRoot");
  EXPECT_EQ(zt::operations::deletion_refusal(at("home/.local/share/zelmor_tarvo/x")), "zelmorData");
}

TEST_F(LinuxDataFolders, TheDataFolderTheInterfaceChoseIsOwnData) {
  const auto chosen = tmp_.mkdir("chosen/place");
  zt::bridge::store_data_folder(chosen.string());
  EXPECT_EQ(zt::operations::deletion_refusal(chosen.string()), "zelmorData");
  EXPECT_EQ(zt::operations::deletion_refusal(at("chosen/place/mission_record.json")), "zelmorData");
  EXPECT_EQ(zt::operations::deletion_refusal(at("chosen")), std::nullopt);
  EXPECT_EQ(zt::operations::deletion_refusal(at("chosen/placed")), std::nullopt);
}

// Running as root (or with any HOME at all), no user's home folder nor a folder holding one
// may go.
TEST_F(LinuxDataFolders, EveryUsersHomeAndWhatHoldsItIsProtected) {
  const auto realHomes = tmp_.mkdir("real-homes");
  fs::create_directory_symlink(realHomes, tmp_.path() / "linked-homes");
  env_.variables["HOME"] = "/root";
  env_.databaseHomes = {"/root", "/home/alice", "/var/spool/lpd", at("linked-homes/bob")};
  tmp_.mkdir("real-homes/bob");
  const RefusalCase cases[] = {
      {"/home", "protected"},
      {"/home/", "protected"},
      {"/Users", "protected"},
      {"/home/alice", "protected"},
      {"/var/spool", "protected"},
      {"/var/spool/lpd", "protected"},
      {at("linked-homes"), "protected"},
      {at("linked-homes/bob"), "protected"},
      {at("real-homes"), "protected"},  // holds bob's home once the link is followed
      {at("real-homes/bob"), "protected"},
      {"/root", "dataRoot"},  // the home folder in effect stays a data root
      {"/home/alice/notes.txt", std::nullopt},
      {"/Users/nobody-here/file", std::nullopt},
      {at("real-homes/bob/project"), std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(zt::operations::deletion_refusal(c.relative), c.code) << c.relative;
  }
  EXPECT_EQ(protected_system_root("/home/alice"), "/home/alice");
  EXPECT_EQ(protected_system_root("/Users"), "/Users");
  EXPECT_EQ(protected_system_root("/root"), "/root");
}

TEST_F(LinuxDataFolders, ReadingSearchesMayEnterTheHomeAndTheUserContentFolders) {
  tmp_.write("config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
  EXPECT_EQ(zt::deletion::protected_location_to_read(home()), std::nullopt);
  EXPECT_EQ(zt::deletion::protected_location_to_read(tmp_.path()), tmp_.path().string());
  EXPECT_EQ(zt::deletion::protected_location_to_read("/usr/src"), "/usr");
  const std::pair<std::string, bool> cases[] = {
      {"home/Dokumente", true},     {"home/Desktop", true}, {"home/code", true},
      {"home/Documents", true},     {"home/.cache", false}, {"home/.config", false},
      {"data/zelmor_tarvo", false}, {"cache", false},       {"data", false},
  };
  for (const auto& [relative, searchable] : cases) {
    EXPECT_EQ(zt::deletion::may_search_folder(at(relative)), searchable) << relative;
  }
}

}  // namespace
