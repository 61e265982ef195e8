// The root file system as the disk utility sees it, from recorded lsblk answers through the
// host's disk source and the channel to the volume panel: a device mounted in several places
// is shown at "/" when that is one of them, is the boot volume, offers no Unmount, and the
// speed test of it runs on "/".

#include <gtest/gtest.h>

#include <memory>

#include "disks/disk_utility_handler.h"
#include "features/files/presenters/disk_utility_view.h"
#include "features/files/state/disk_utility_notifier.h"
#include "files_host/recorded_lsblk.h"
#include "l10n/app_localizations.h"
#include "support/bridge_test_support.h"

namespace zt::app::files {
namespace {

using zmkit::MethodCall;
using zmkit::MethodMessenger;
using zmkit::MethodResult;
using zt::app::testing::settle;

// One disk whose only partition lsblk lists with the given mount points.
QByteArray lsblkWithMountPoints(const char* mountPoints) {
  return QByteArrayLiteral(R"({"blockdevices": [{"name":"vda", "path":"/dev/vda", "type":"disk",
      "size":274877906944, "rota":false, "tran":null, "rm":false, "hotplug":false,
      "mountpoints":[null], "children": [{"name":"vda1", "path":"/dev/vda1", "type":"part",
      "size":274876858368, "fstype":"ext4", "mountpoints":)") +
         QByteArray(mountPoints) + QByteArrayLiteral("}]}]}");
}

TEST(RootVolumeFromLsblk, TheRootFileSystemIsTheBootVolumeWhereverElseItIsMounted) {
  const std::unique_ptr<AppLocalizations> l = lookupAppLocalizations(QStringLiteral("en"));
  struct Case {
    const char* mountPoints;
    const char* shownAt;  // "" for none
    bool boot;
    bool unmountOffered;
  } cases[] = {
      {R"(["/run/netns","/"])", "/", true, false},
      {R"(["/home","/"])", "/", true, false},
      {R"(["/","/var/lib/docker"])", "/", true, false},
      {R"(["/home"])", "/home", false, true},
      {R"(["[SWAP]"])", "", false, false},
      {R"([null])", "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mountPoints);
    testing::RecordedLsblk lsblk;
    lsblk.answer = lsblkWithMountPoints(c.mountPoints);
    const auto source = testing::recordedSource(lsblk);
    auto handler = std::make_shared<host::DiskUtilityHandler>(source);
    MethodMessenger messenger;
    messenger.setHandler(native::kDiskUtilityChannel,
                         [handler](const MethodCall& call, const MethodResult& result) {
                           handler->route(call, result);
                         });
    DiskUtilityNotifier notifier{native::DiskUtilityChannel(messenger)};
    ASSERT_TRUE(settle(notifier.loadDisks()));
    ASSERT_EQ(notifier.state().disks.size(), 1);
    ASSERT_EQ(notifier.state().disks.at(0).volumes.size(), 1);
    const Volume volume = notifier.state().disks.at(0).volumes.at(0);
    EXPECT_EQ(volume.mountPoint.value_or(QString()), QString::fromLatin1(c.shownAt));
    EXPECT_EQ(volume.isMounted, *c.shownAt != '\0');
    EXPECT_EQ(volume.isBootVolume, c.boot);

    notifier.selectVolume(volume);
    const DiskUtilityView view = diskUtilityView(notifier.state(), false, *l);
    EXPECT_EQ(view.showUnmount, c.unmountOffered);
    // The host takes a speed test or a wipe only on a mount point of its listing: the one
    // shown, never the other places the file system is mounted at.
    EXPECT_EQ(host::listedMountPoints(source->listDisks()),
              *c.shownAt ? QStringList{QString::fromLatin1(c.shownAt)} : QStringList());
  }
}

}  // namespace
}  // namespace zt::app::files
