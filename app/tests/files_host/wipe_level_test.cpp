// The disk utility's client and the host's handler on one messenger: the wipe level the
// user picks is the level the host's disk source receives, and the disks a recorded lsblk
// lists reach the page with their volumes (nothing is mounted or wiped).

#include <gtest/gtest.h>

#include <QMutex>

#include "channels/channel_names.h"
#include "disks/disk_utility_handler.h"
#include "features/files/state/disk_utility_notifier.h"
#include "files_host/recorded_lsblk.h"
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

TEST(WipeLevelThroughTheChannel, TheDisksLsblkListsReachThePageWithTheirVolumes) {
  testing::RecordedLsblk lsblk;
  lsblk.answer = testing::hostFixture(QStringLiteral("lsblk_laptop.json"));
  ASSERT_FALSE(lsblk.answer.isEmpty());
  auto handler = std::make_shared<host::DiskUtilityHandler>(testing::recordedSource(lsblk));
  MethodMessenger messenger;
  messenger.setHandler(native::kDiskUtilityChannel,
                       [handler](const MethodCall& call, const MethodResult& result) {
                         handler->route(call, result);
                       });
  DiskUtilityNotifier notifier{native::DiskUtilityChannel(messenger)};
  ASSERT_TRUE(settle(notifier.loadDisks()));
  EXPECT_FALSE(notifier.state().error.has_value());
  QStringList listed;
  for (const PhysicalDisk& disk : notifier.state().disks) {
    QStringList volumes;
    for (const Volume& volume : disk.volumes) {
      volumes << volume.deviceNode + QLatin1Char('@') + volume.mountPoint.value_or(QString());
    }
    listed << disk.deviceNode + QStringLiteral(": ") + volumes.join(QLatin1Char(' '));
  }
  EXPECT_EQ(listed, (QStringList{QStringLiteral("/dev/sda: /dev/sda1@/mnt/archive"),
                                 QStringLiteral("/dev/sdb: /dev/sdb1@"),
                                 QStringLiteral("/dev/nvme0n1: /dev/nvme0n1p1@/boot/efi "
                                                "/dev/nvme0n1p2@ /dev/mapper/nvme0n1p2_crypt@/ "
                                                "/dev/mapper/swap@")}))
      << listed.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace zt::app::files
