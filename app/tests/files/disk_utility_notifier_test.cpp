// The disk utility against a fake host on a private messenger.

#include "features/files/state/disk_utility_notifier.h"

#include <gtest/gtest.h>

#include "support/bridge_test_support.h"

namespace zt::app::files {
namespace {

using zmkit::MethodCall;
using zmkit::MethodMessenger;
using zmkit::MethodResult;
using zt::app::testing::settle;

QVariantMap volumeMap(const QString& node, const QString& mountPoint, const QString& role = {}) {
  return {{"deviceNode", node},
          {"mountPoint", mountPoint},
          {"isMounted", !mountPoint.isEmpty()},
          {"role", role},
          {"name", node.mid(5)}};
}

class DiskUtilityTest : public ::testing::Test {
 protected:
  DiskUtilityTest() {
    messenger.setHandler(native::kDiskUtilityChannel,
                         [this](const MethodCall& call, const MethodResult& result) {
                           calls.append(call);
                           if (call.method == "listDisks") {
                             result.success(disks);
                           } else {
                             result.success(answer);
                           }
                         });
  }
  void loaded() { ASSERT_TRUE(settle(notifier.loadDisks())); }

  MethodMessenger messenger;
  QList<MethodCall> calls;
  QVariantList disks{QVariantMap{
      {"deviceNode", "/dev/sda"},
      {"volumes", QVariantList{volumeMap("/dev/sda1", "/boot", "Preboot"),
                               volumeMap("/dev/sda2", ""), volumeMap("/dev/sda3", "/home")}}}};
  QVariantMap answer{{"success", true}, {"code", "done"}, {"message", "ok"}};
  DiskUtilityNotifier notifier{native::DiskUtilityChannel(messenger)};
};

TEST_F(DiskUtilityTest, TheFirstMountedUserVolumeIsSelectedAndKeptOnReload) {
  loaded();
  ASSERT_TRUE(notifier.state().selectedVolume);
  EXPECT_EQ(notifier.state().selectedVolume->deviceNode, "/dev/sda3");
  notifier.selectVolume(notifier.state().disks.at(0).volumes.at(1));
  loaded();
  EXPECT_EQ(notifier.state().selectedVolume->deviceNode, "/dev/sda2");
}

TEST_F(DiskUtilityTest, AMapOfTheWrongTypeKeepsTheOldList) {
  loaded();
  disks = {QVariantMap{{"size", "big"}}};
  loaded();
  EXPECT_EQ(notifier.state().disks.size(), 1);
  EXPECT_EQ(notifier.state().disks.at(0).deviceNode, "/dev/sda");
  ASSERT_TRUE(notifier.state().error);
  EXPECT_EQ(notifier.state().error->code, "failed");
  EXPECT_FALSE(notifier.state().isLoadingDisks);
}

TEST_F(DiskUtilityTest, AFailedActionLeavesItsFailureAfterTheReload) {
  answer = {{"success", false}, {"code", "failedWithExitCode"}, {"number", 32}, {"message", "x"}};
  ASSERT_TRUE(settle(notifier.mountVolume("/dev/sda2")));
  EXPECT_EQ(calls.at(0).method, "mountVolume");
  EXPECT_EQ(calls.at(0).arguments.toMap().value("deviceNode"), "/dev/sda2");
  EXPECT_EQ(calls.last().method, "listDisks");
  ASSERT_TRUE(notifier.state().error);
  EXPECT_EQ(notifier.state().error->number, 32);
  EXPECT_EQ(notifier.state().errorDeviceNode, "/dev/sda2");
  EXPECT_FALSE(notifier.state().notice);
  notifier.clearError();
  EXPECT_FALSE(notifier.state().error);
}

// An ejected volume is gone: no other volume is selected in its place, and what was done is
// kept with the device it was done to.
TEST_F(DiskUtilityTest, ASuccessfulEjectLeavesNothingSelected) {
  loaded();
  notifier.selectVolume(notifier.state().disks.at(0).volumes.at(1));
  answer = {{"success", true}, {"code", "diskEjected"}, {"arg", "sda2"}, {"message", "ok"}};
  ASSERT_TRUE(settle(notifier.ejectDisk("/dev/sda2")));
  EXPECT_FALSE(notifier.state().selectedVolume);
  EXPECT_FALSE(notifier.state().error);
  ASSERT_TRUE(notifier.state().notice);
  EXPECT_EQ(notifier.state().notice->deviceNode, "/dev/sda2");
  EXPECT_EQ(notifier.state().notice->result.code, "diskEjected");
  notifier.clearError();
  EXPECT_FALSE(notifier.state().notice);
}

// The details show the volume as the latest listing has it, not as it was when chosen.
TEST_F(DiskUtilityTest, TheSelectedVolumeFollowsTheListing) {
  loaded();
  notifier.selectVolume(notifier.state().disks.at(0).volumes.at(1));
  disks = {QVariantMap{{"deviceNode", "/dev/sda"},
                       {"volumes", QVariantList{volumeMap("/dev/sda2", "/media/u/sda2"),
                                                volumeMap("/dev/sda3", "/home")}}}};
  ASSERT_TRUE(settle(notifier.mountVolume("/dev/sda2")));
  ASSERT_TRUE(notifier.state().selectedVolume);
  EXPECT_EQ(notifier.state().selectedVolume->mountPoint, "/media/u/sda2");
  EXPECT_TRUE(notifier.state().selectedVolume->isMounted);
  ASSERT_TRUE(notifier.state().notice);
  EXPECT_EQ(notifier.state().notice->deviceNode, "/dev/sda2");
  // A volume gone from the listing is no longer shown; the first mounted one takes its place
  // on a reload the user asked for.
  disks = {QVariantMap{{"deviceNode", "/dev/sda"},
                       {"volumes", QVariantList{volumeMap("/dev/sda3", "/home")}}}};
  loaded();
  EXPECT_EQ(notifier.state().selectedVolume->deviceNode, "/dev/sda3");
  EXPECT_FALSE(notifier.state().notice) << "a reload clears the last outcome";
}

TEST_F(DiskUtilityTest, TheWipeSendsTheLevelNumberOnceAtATime) {
  const QFuture<void> wipe = notifier.wipeFreeSpace("/home", WipeLevel::dod);
  notifier.wipeFreeSpace("/home", WipeLevel::gutmann);
  EXPECT_TRUE(notifier.state().wipe.isRunning);
  ASSERT_TRUE(settle(wipe));
  ASSERT_EQ(calls.size(), 1);
  EXPECT_EQ(calls.at(0).arguments.toMap(), (QVariantMap{{"mountPoint", "/home"}, {"level", 2}}));
  EXPECT_TRUE(notifier.state().wipe.isDone);
  notifier.resetWipe();
  EXPECT_EQ(notifier.state().wipe, WipeState{});
}

TEST_F(DiskUtilityTest, WithoutTheHostTheListIsEmptyAndActionsAreNotAvailable) {
  messenger.setHandler(native::kDiskUtilityChannel, {});
  loaded();
  EXPECT_TRUE(notifier.state().disks.isEmpty());
  EXPECT_FALSE(notifier.state().selectedVolume);
  ASSERT_TRUE(settle(notifier.wipeFreeSpace("/", WipeLevel::zeroFill)));
  ASSERT_TRUE(notifier.state().wipe.error);
  EXPECT_EQ(notifier.state().wipe.error->code, "notAvailable");
}

}  // namespace
}  // namespace zt::app::files
