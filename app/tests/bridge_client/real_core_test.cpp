// The bridge client against the real core library, loaded through ZELMOR_TARVO_CORE_LIB.
// The tests share one process and run in order: the first one starts the bridge.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "bridge/api.h"
#include "core/bridge/bridge_errors.h"
#include "core/bridge/bridge_service.h"
#include "core/bridge/core_lib.h"
#include "core/log/unhandled_error.h"
#include "support/bridge_test_support.h"

namespace zt::app {
namespace {

using testing::errorOf;
using testing::failureOf;
using testing::LogCapture;

TEST(RealCore, StartsOnceThenHandsOutScanTokensFromOne) {
  try {
    api::newScanToken();
    FAIL() << "a client function worked before the bridge was initialised";
  } catch (const BridgeStateError& error) {
    EXPECT_NE(std::string(error.what()).find("has not been initialised"), std::string::npos);
  }

  const QFuture<void> first = BridgeService::initialize();
  const QFuture<void> second = BridgeService::initialize();
  EXPECT_EQ(failureOf(first), nullptr);
  EXPECT_EQ(failureOf(second), nullptr);
  ASSERT_TRUE(CoreLib::instance().isInitialized());

  EXPECT_EQ(api::newScanToken(), 1u);
  EXPECT_EQ(api::newScanToken(), 2u);
}

TEST(RealCore, SynchronousOperationsReachTheCore) {
  ASSERT_TRUE(CoreLib::instance().isInitialized());
  EXPECT_NO_THROW(api::cancelScan(2));
  EXPECT_NO_THROW(api::cancelScan(0));

  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  EXPECT_EQ(api::setAppDataDir(folder.path()), QStringList{});
  EXPECT_NO_THROW(api::setCleanerProjectRoots({folder.path()}));

  try {
    api::setAppDataDir(QStringLiteral("relative/folder"));
    FAIL() << "a relative data folder was accepted";
  } catch (const CoreTextError& error) {
    EXPECT_EQ(error.text(), QStringLiteral("Invalid data folder."));
  }
}

TEST(RealCore, ProbesAnswerWithThisMachinesFigures) {
  const SystemInfo info = api::getSystemInfo();
  EXPECT_GT(info.cpuCores(), 0u);
  EXPECT_GT(info.memoryTotal(), 0u);

  // The answer is whatever the machine's resolver configuration holds; it only has to arrive.
  EXPECT_NO_THROW(testing::valueOf(api::getDnsConfig()));
}

TEST(RealCore, OperationsWithABodyAnswer) {
  EXPECT_EQ(api::deletionRefusal(QStringLiteral("/usr")), QStringLiteral("protected"));

  // No category asked for: nothing on this machine is read.
  const ScanResultData scan = testing::valueOf(BridgeService::scanJunkFiles({}));
  EXPECT_TRUE(scan.categories().isEmpty());
  int progress = 0;
  const ScanResultData reported = testing::valueOf(BridgeService::scanJunkFilesReporting(
      {.onProgress = [&](const JunkScanProgressData&) { ++progress; }}));
  EXPECT_TRUE(reported.categories().isEmpty());

  // An action outside the allow-list runs nothing and is logged as not removed.
  LogCapture log;
  const JunkFileEntry item(
      QStringLiteral("/tmp/zt-never-there"), 0, 0, {}, {}, {}, 0, std::nullopt, {},
      ToolCommandData(QStringLiteral("docker"), QStringLiteral("format"), {}, std::nullopt, 0));
  const ToolCommandResultData run =
      testing::valueOf(BridgeService::runToolCommand(item, QStringLiteral("Test item")));
  EXPECT_FALSE(run.succeeded());
  EXPECT_EQ(run.failureCode(), QStringLiteral("notAllowed"));
  EXPECT_EQ(log.lines, (QStringList{"WARNING [Cleaner] Test item: command \"docker format\" failed "
                                    "(notAllowed)",
                                    "WARNING [Cleaner] Not removed: /tmp/zt-never-there (docker "
                                    "format, notAllowed)"}));
}

TEST(RealCore, StreamsEndWithTheirResult) {
  // No roots: nothing on this machine is read.
  const QList<IdleProjectData> projects = testing::valueOf(BridgeService::scanProjects({}));
  EXPECT_TRUE(projects.isEmpty());

  // A path that does not exist is neither removed nor a failure.
  const CleanResultData clean = testing::valueOf(
      BridgeService::cleanJunkFiles({.paths = {QStringLiteral("/tmp/zt-never-there")}}));
  EXPECT_EQ(clean.removedCount(), 0u);
  EXPECT_EQ(clean.failedCount(), 0u);
  EXPECT_EQ(clean.freedBytes(), 0u);
}

}  // namespace
}  // namespace zt::app
