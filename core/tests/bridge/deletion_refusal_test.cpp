// The deletion check through the built library, with the home and XDG folders of a
// temporary tree in the process environment.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "loaded_core.h"
#include "support/process_variables.h"
#include "support/temp_dir.h"

using namespace zt::testing;

namespace {

Bytes refusal(const std::optional<std::string>& code) {
  return code ? reply(0, concat({Bytes{1}, textBytes(*code)})) : reply(0, Bytes{0});
}

class DeletionRefusalOperation : public ::testing::Test {
 protected:
  DeletionRefusalOperation() {
    variables_.set("HOME", at("home"));
    variables_.set("XDG_CONFIG_HOME", nullptr);
    variables_.set("XDG_CACHE_HOME", at("cache"));
    variables_.set("XDG_DATA_HOME", at("data"));
    variables_.set("XDG_STATE_HOME", nullptr);
    tmp_.mkdir("home/.cache/uv");
    tmp_.mkdir("data/zelmor_tarvo/app_logs");
  }

  std::string at(const std::string& relative) const { return (tmp_.path() / relative).string(); }
  Bytes ask(const std::string& path) {
    return LoadedCore::shared().callSync(kDeletionRefusal, textBytes(path));
  }

  TempDir tmp_;
  ScopedProcessVariables variables_;
};

TEST_F(DeletionRefusalOperation, BaseFoldersAndTheApplicationsDataAreRefusedWhatIsInsideIsNot) {
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"home", "dataRoot"},
      {"home/.cache", "dataRoot"},
      {"home/.config", "dataRoot"},
      {"home/.local", "dataRoot"},
      {"home/.local/share", "dataRoot"},
      {"home/.local/state", "dataRoot"},
      {"home/Documents", "dataRoot"},
      {"home/Downloads/", "dataRoot"},
      {"cache", "dataRoot"},
      {"data", "dataRoot"},
      {"data/zelmor_tarvo", "zelmorData"},
      {"data/zelmor_tarvo/app_logs", "zelmorData"},
      {"home/.local/state/zelmor_tarvo/logs", "zelmorData"},
      {"home/.config/zelmor_tarvo/preferences.conf", "zelmorData"},
      {"home/.cache/uv", std::nullopt},
      {"cache/pip", std::nullopt},
      {"home/Documents/old.pdf", std::nullopt},
  };
  for (const auto& [relative, code] : cases)
    EXPECT_EQ(ask(at(relative)), refusal(code)) << relative;
}

TEST_F(DeletionRefusalOperation, TheDataFolderHandedToTheCoreIsTheApplicationsData) {
  const auto chosen = tmp_.mkdir("elsewhere/zt-data").string();
  ASSERT_EQ(LoadedCore::shared().callSync(kSetAppDataDir, textBytes(chosen)),
            reply(0, Bytes{0, 0, 0, 0}));
  EXPECT_EQ(ask(chosen), refusal("zelmorData"));
  EXPECT_EQ(ask(chosen + "/quarantine/x"), refusal("zelmorData"));
  EXPECT_EQ(ask(at("elsewhere")), refusal(std::nullopt));
}

// Run as root, the folders that hold the users' homes stay protected.
TEST_F(DeletionRefusalOperation, TheHomeHoldersAreProtectedWhateverHomeSays) {
  variables_.set("HOME", "/root");
  EXPECT_EQ(ask("/home"), refusal("protected"));
  EXPECT_EQ(ask("/home/"), refusal("protected"));
  EXPECT_EQ(ask("/Users"), refusal("protected"));
  EXPECT_EQ(ask("/root"), refusal("dataRoot"));
}

}  // namespace
