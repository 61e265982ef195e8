#include "deletion/deletion_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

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
      {"Documents", DeletionVerdict::Deletable},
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
  EXPECT_EQ(zt::operations::deletion_refusal(inHome("Documents")), std::nullopt);
}

}  // namespace
