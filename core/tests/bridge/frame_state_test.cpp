// The core frame's process-wide state: data folder, project roots, failure reports.

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "bridge/data_folder.h"
#include "bridge/failure_report.h"
#include "cleaner/project_roots.h"
#include "support/process_variables.h"
#include "zt_bridge/operation_handlers.h"

using namespace zt::bridge;

TEST(DataFolder, DefaultFollowsXdgThenHome) {
  zt::testing::ScopedProcessVariables environment;
  environment.set("XDG_DATA_HOME", "/tmp/zt-data");
  environment.set("HOME", "/tmp/zt-home");
  EXPECT_EQ(default_data_folder(), "/tmp/zt-data/zelmor_tarvo");
  environment.set("XDG_DATA_HOME", "relative/data");
  EXPECT_EQ(default_data_folder(), "/tmp/zt-home/.local/share/zelmor_tarvo");
  environment.set("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(default_data_folder(), "/tmp/zt-home/.local/share/zelmor_tarvo");
  environment.set("HOME", nullptr);
  EXPECT_EQ(default_data_folder(), "");
}

TEST(DataFolder, InvalidUtf8InTheFolderIsReplaced) {
  store_data_folder("/data/\xFF\xFEx");
  EXPECT_EQ(zt::operations::get_app_data_dir(), "/data/\xEF\xBF\xBD\xEF\xBF\xBDx");
}

TEST(DataFolder, ARefusedPathLeavesTheFolderAlone) {
  ASSERT_TRUE(zt::operations::set_app_data_dir("/kept").is_success());
  const auto refused = zt::operations::set_app_data_dir("kept");
  ASSERT_FALSE(refused.is_success());
  EXPECT_EQ(refused.error(), "Invalid data folder.");
  EXPECT_EQ(stored_data_folder(), "/kept");
}

TEST(ProjectRoots, StoringReplacesTheWholeList) {
  zt::operations::set_cleaner_project_roots({"/a", "/b"});
  zt::operations::set_cleaner_project_roots({"not checked"});
  EXPECT_EQ(zt::cleaner::project_roots(), std::vector<std::string>{"not checked"});
}

TEST(FailureReport, MessageOrPlaceholderThenTrace) {
  EXPECT_EQ(failure_report(std::make_exception_ptr(std::runtime_error("broke"))), "broke");
  EXPECT_EQ(failure_report(std::make_exception_ptr(42)), "the core failed without a message");
}

TEST(FailureReport, InitAppChainsOneHookPerCallAndKeepsTheEnvironment) {
  zt::testing::ScopedProcessVariables environment;
  environment.set("ZELMOR_TARVO_BACKTRACE", "0");
  const std::size_t before = failure_hook_count();
  zt::operations::init_app();
  zt::operations::init_app();
  EXPECT_EQ(failure_hook_count(), before + 2);
  EXPECT_FALSE(failure_traces_wanted());
  EXPECT_STREQ(std::getenv("ZELMOR_TARVO_BACKTRACE"), "0");
  EXPECT_EQ(failure_report(std::make_exception_ptr(std::runtime_error("broke"))), "broke");

  environment.set("ZELMOR_TARVO_BACKTRACE", nullptr);
  zt::operations::init_app();
  EXPECT_TRUE(failure_traces_wanted());
  EXPECT_EQ(std::getenv("ZELMOR_TARVO_BACKTRACE"), nullptr);
  const std::string report = failure_report(std::make_exception_ptr(std::runtime_error("broke")));
  EXPECT_TRUE(report.starts_with("broke\n")) << report;
  set_failure_traces_wanted(false);
}
