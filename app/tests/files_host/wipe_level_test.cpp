// The disk utility's client and the host's handler on one messenger: the wipe level the
// user picks is the level the host's disk source receives, and this machine's disks are
// listed through lsblk (read only; nothing is mounted or wiped).

#include <gtest/gtest.h>

#include <QMutex>
#include <iostream>

#include "channels/channel_names.h"
#include "disks/disk_utility_handler.h"
#include "disks/lsblk_disks.h"
#include "features/files/state/disk_utility_notifier.h"
#include "platform/command_runner.h"
#include "support/bridge_test_support.h"

namespace zt::app::files {
namespace {

using zmkit::MethodCall;
using zmkit::MethodMessenger;
using zmkit::MethodResult;
using zt::app::testing::settle;

// One mounted volume; records each wipe (the handler calls it on a background thread).
struct RecordingDisks : host::DiskSource {
  QMutex mutex;
  QList<qint64> levels;
  QVariantList listDisks() override {
    return {QVariantMap{{"deviceNode", "/dev/sdb"},
                        {"volumes", QVariantList{QVariantMap{{"deviceNode", "/dev/sdb1"},
                                                             {"mountPoint", "/media/usb"}}}}}};
  }
  QVariantMap volumeInfo(const QString&) override { return {}; }
  QVariantMap mount(const QString&) override { return {}; }
  QVariantMap unmount(const QString&) override { return {}; }
  QVariantMap eject(const QString&) override { return {}; }
  QVariantMap wipeFreeSpace(const QString&, qint64 level) override {
    QMutexLocker lock(&mutex);
    levels.append(level);
    return {{"success", true}, {"code", "freeSpaceWiped"}, {"number", 1}, {"message", "done"}};
  }
};

TEST(WipeLevelThroughTheChannel, EveryLevelReachesTheSourceAsChosen) {
  auto disks = std::make_shared<RecordingDisks>();
  auto handler = std::make_shared<host::DiskUtilityHandler>(disks);
  MethodMessenger messenger;
  ASSERT_EQ(host::channel::kDiskUtility, native::kDiskUtilityChannel);
  messenger.setHandler(native::kDiskUtilityChannel,
                       [handler](const MethodCall& call, const MethodResult& result) {
                         handler->route(call, result);
                       });
  DiskUtilityNotifier notifier{native::DiskUtilityChannel(messenger)};
  for (WipeLevel level :
       {WipeLevel::zeroFill, WipeLevel::randomFill, WipeLevel::dod, WipeLevel::gutmann}) {
    ASSERT_TRUE(settle(notifier.wipeFreeSpace("/media/usb", level)));
    EXPECT_TRUE(notifier.state().wipe.isDone);
    notifier.resetWipe();
  }
  QMutexLocker lock(&disks->mutex);
  EXPECT_EQ(disks->levels, (QList<qint64>{0, 1, 2, 3}));
}

TEST(WipeLevelThroughTheChannel, TheDisksOfThisMachineAreListed) {
  auto runner = std::make_shared<host::ProcessCommandRunner>();
  auto handler =
      std::make_shared<host::DiskUtilityHandler>(std::make_shared<host::LinuxDiskSource>(*runner));
  MethodMessenger messenger;
  messenger.setHandler(native::kDiskUtilityChannel,
                       [handler](const MethodCall& call, const MethodResult& result) {
                         handler->route(call, result);
                       });
  DiskUtilityNotifier notifier{native::DiskUtilityChannel(messenger)};
  ASSERT_TRUE(settle(notifier.loadDisks()));
  EXPECT_FALSE(notifier.state().error.has_value());
  for (const PhysicalDisk& disk : notifier.state().disks) {
    std::cout << disk.deviceNode.toStdString() << " " << disk.name.toStdString() << " " << disk.size
              << " bytes\n";
    for (const Volume& volume : disk.volumes) {
      std::cout << "  " << volume.deviceNode.toStdString() << " "
                << volume.mountPoint.value_or(QStringLiteral("-")).toStdString() << "\n";
    }
  }
}

}  // namespace
}  // namespace zt::app::files
