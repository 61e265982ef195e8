// The disk utility tab over the host's own disk handler and lsblk reader, fed with a recorded
// workstation (the ESP at /boot/efi, swap in use, a bind-mounted /home, a volume whose usage
// cannot be read, one not mounted) and udisksctl's answers: what each volume offers, that a
// speed test's failure stays with its own volume, and a listing that hangs and then fails.
// Pictures of each state in dark and light, and at 900×600 in German and Portuguese, under
// build/artifacts/files. Fails on any QML warning.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "core/router/shell_settings.h"
#include "core/shell/shell_scope.h"
#include "disks/disk_utility_handler.h"
#include "disks/lsblk_disks.h"
#include "features/files/presenters/disk_utility_view.h"
#include "features/files/presenters/files_scope.h"
#include "files/fakes.h"
#include "files/page_services.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "platform/command_runner.h"
#include "services/process_group.h"
#include "support/bridge_test_support.h"
#include "support/page_view_test.h"
#include "support/warning_collector.h"

namespace zt::app::files {
namespace {

using zmkit::MethodCall;
using zmkit::MethodMessenger;
using zmkit::MethodResult;
using zt::test::pump;
using zt::test::pumpUntil;

QByteArray hostFixture(const QString& name) {
  QFile file(QStringLiteral(ZT_FIXTURES_DIR "/../../../host/tests/fixtures/") + name);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
  return file.readAll();
}

// lsblk and udisksctl as they answered on the recorded machine. lsblk can be held: it then
// waits until it is given the answer it ends with (as a hung lsblk ends at its deadline).
class RecordedTools final : public host::CommandRunner {
 public:
  host::CommandOutput run(const QString& program, const QStringList& arguments,
                          const std::optional<QByteArray>&,
                          std::chrono::milliseconds deadline) override {
    std::unique_lock lock(mutex_);
    if (program == QLatin1String("/usr/bin/udisksctl") && !realUdisksctl.isEmpty()) {
      udisksctl.append(arguments.join(u' '));
      lock.unlock();
      return host::ProcessCommandRunner().run(realUdisksctl, arguments, std::nullopt, deadline);
    }
    if (program == QLatin1String("/usr/bin/udisksctl")) {
      udisksctl.append(arguments.join(u' '));
      if (arguments.value(0) == QLatin1String("mount")) {
        listing.replace(
            R"("label":"backup", "partlabel":null, "parttype":"0fc63daf-8483-4772-8e79-3d69d8477de4", "uuid":"c4e2a9f1-7b3d-4a6e-8f1c-2d9b5e7a3c18", "mountpoints":[null])",
            R"("label":"backup", "partlabel":null, "parttype":"0fc63daf-8483-4772-8e79-3d69d8477de4", "uuid":"c4e2a9f1-7b3d-4a6e-8f1c-2d9b5e7a3c18", "mountpoints":[")" +
                mountedBackup.toUtf8() + R"("])");
      }
      return ended(0, "Mounted /dev/sda3 at " + mountedBackup.toUtf8() + ".\n");
    }
    released_.wait(lock, [this] { return !held_; });
    if (heldEnd) return *std::exchange(heldEnd, std::nullopt);
    return ended(0, listing);
  }
  void hold() {
    std::lock_guard lock(mutex_);
    held_ = true;
  }
  void release(std::optional<host::CommandOutput> end) {
    {
      std::lock_guard lock(mutex_);
      heldEnd = std::move(end);
      held_ = false;
    }
    released_.notify_all();
  }
  static host::CommandOutput ended(int code, const QByteArray& out) {
    host::CommandOutput output;
    output.started = true;
    output.exitCode = code;
    output.standardOutput = out;
    return output;
  }

  QByteArray listing;
  QString mountedBackup;
  // A real program run in udisksctl's place, with the deadline the disk source gives it.
  QString realUdisksctl;
  QStringList udisksctl;
  std::optional<host::CommandOutput> heldEnd;

 private:
  std::mutex mutex_;
  std::condition_variable released_;
  bool held_ = false;
};

// What a hung lsblk ends with: stopped at its deadline.
host::CommandOutput stoppedAtItsDeadline() {
  host::CommandOutput output;
  output.started = true;
  output.timedOut = true;
  output.crashed = true;
  output.deadline = host::kLsblkDeadline;
  output.program = QStringLiteral("/usr/bin/lsblk");
  return output;
}

// A udisksctl that hangs with a child: it writes its pid (its process group's, as it leads
// one) beside itself, starts a sleep and waits on another.
QString writeHungTool(const QString& folder, const QString& name) {
  const QString path = folder + u'/' + name;
  QFile script(path);
  EXPECT_TRUE(script.open(QIODevice::WriteOnly));
  script.write("#!/bin/sh\necho $$ > \"$0.pid\"\nsleep 1000 & sleep 1000\n");
  script.close();
  script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return path;
}

qint64 writtenPid(const QString& tool) {
  QFile file(tool + QStringLiteral(".pid"));
  return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
}

// The live members of a process group, from /proc.
QList<qint64> groupMembers(qint64 group) {
  QList<qint64> members;
  for (const QString& name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    QFile stat(QStringLiteral("/proc/") + name + QStringLiteral("/stat"));
    if (!stat.open(QIODevice::ReadOnly)) continue;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() > 2 && fields.at(0) != "Z" && fields.at(2).toLongLong() == group) {
      members.append(name.toLongLong());
    }
  }
  return members;
}

class DiskRolesPage : public zt::test::PageViewTest {
 protected:
  static void SetUpTestSuite() {
    PageViewTest::SetUpTestSuite();
    ShellScope::setShared(std::make_unique<ShellScope>(std::make_shared<MemoryShellSettings>()));
  }

  void SetUp() override {
    PageViewTest::SetUp();
    ASSERT_TRUE(folders.isValid());
    // The vault's place does not exist here, so a speed test of it fails; the backup volume
    // is mounted, when asked, on a folder that does.
    vault = folders.filePath(QStringLiteral("vault"));
    tools.mountedBackup = folders.filePath(QStringLiteral("backup"));
    tools.listing =
        hostFixture(QStringLiteral("lsblk_roles.json")).replace("/mnt/vault", vault.toUtf8());
    const QString unreadable = vault;
    auto source = std::make_shared<host::LinuxDiskSource>(
        tools, QStringLiteral("/usr/bin/lsblk"), QStringLiteral("/usr/bin/udisksctl"),
        [unreadable](const QString& mountPoint) -> std::optional<host::VolumeUsage> {
          if (mountPoint == unreadable) return std::nullopt;
          return host::VolumeUsage{1000000000, 420000000, 580000000};
        },
        [] { return hostFixture(QStringLiteral("mountinfo_roles.txt")); });
    handler = std::make_shared<host::DiskUtilityHandler>(source);
    messenger.setHandler(native::kDiskUtilityChannel,
                         [this](const MethodCall& call, const MethodResult& result) {
                           handler->route(call, result);
                         });
    FilesScope::setShared(std::make_unique<FilesScope>(
        testing::pageServices({core, feedback, duplicates, largeFiles, shredder, diskUtility},
                              QStringLiteral("/home/u"))));
    openRoot(QSize(1440, 900));
    ShellScope::shared().router()->go(QStringLiteral("/files"));
    pump();
  }
  void TearDown() override {
    tools.release(std::nullopt);
    PageViewTest::TearDown();
    FilesScope::setShared(nullptr);
    LocalizationScope::shared().setExplicitLanguage(QString());
  }

  void openTab() {
    click(QStringLiteral("section-tab-files.tab.diskUtility"));
    ASSERT_TRUE(pumpUntil([&] {
      return find(QStringLiteral("diskUtility.volumeTitle")) != nullptr;
    })) << zt::test::warningText();
  }
  Volume volume(const QString& node) const {
    for (const PhysicalDisk& disk : diskUtility.state().disks) {
      for (const Volume& volume : disk.volumes) {
        if (volume.deviceNode == node) return volume;
      }
    }
    ADD_FAILURE() << "not listed: " << node.toStdString();
    return {};
  }
  void select(const QString& node) {
    diskUtility.selectVolume(volume(node));
    pump();
  }
  // The shown value of the detail row with the English label.
  QString detail(const QString& label) const {
    const std::unique_ptr<AppLocalizations> l = lookupAppLocalizations(QStringLiteral("en"));
    for (const VolumeDetailRow& row : diskUtilityView(diskUtility.state(), true, *l).details) {
      if (row.label == label) return row.value;
    }
    return QStringLiteral("(none)");
  }
  bool shown(const char* name) const { return find(QString::fromLatin1(name)) != nullptr; }
  QString message(const char* name) const {
    QQuickItem* item = find(QString::fromLatin1(name));
    return item ? item->property("message").toString() : QString();
  }
  void shot(const QString& name) { picture(QStringLiteral("files"), name); }

  QTemporaryDir folders;
  QString vault;
  RecordedTools tools;
  std::shared_ptr<host::DiskUtilityHandler> handler;
  testing::FakeFilesCore core;
  testing::FakeFilesFeedback feedback;
  DuplicatesNotifier duplicates{core, feedback, QStringLiteral("/home/u")};
  LargeFilesNotifier largeFiles{core, QStringLiteral("/home/u")};
  ShredderNotifier shredder{core};
  MethodMessenger messenger;
  DiskUtilityNotifier diskUtility{native::DiskUtilityChannel(messenger)};
};

// The ESP and swap are the system's: never picked first, never unmounted, mounted or
// measured; swap in use says so; usage that cannot be read says that; a bind-mounted volume
// shows where it is mounted itself.
TEST_F(DiskRolesPage, EachVolumeOffersWhatItsRoleAllows) {
  openTab();
  EXPECT_EQ(diskUtility.state().selectedVolume->deviceNode, "/dev/nvme0n1p2")
      << "the system volume, not the ESP before it";
  EXPECT_TRUE(shown("diskUtility.toggleSystem"));
  click(QStringLiteral("diskUtility.toggleSystem"));

  const struct {
    const char* node;
    const char* mountPoint;
    bool unmount, mount, speedTest, usageUnknown;
    const char* picture;
  } cases[] = {
      {"/dev/nvme0n1p1", "/boot/efi", false, false, false, false, "disk-utility-efi"},
      {"/dev/nvme0n1p3", "In use as swap", false, false, false, false, "disk-utility-swap"},
      {"/dev/sda2", "Not mounted", false, false, false, false, nullptr},
      {"/dev/nvme0n1p4", "/home", true, false, true, false, nullptr},
      {"/dev/sda1", "", true, false, true, true, "disk-utility-usage-unknown"},
      {"/dev/nvme0n1p2", "/", false, false, true, false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.node);
    select(QString::fromLatin1(c.node));
    EXPECT_EQ(detail("Mount Point"), *c.mountPoint ? QString::fromUtf8(c.mountPoint) : vault);
    EXPECT_EQ(shown("diskUtility.unmount"), c.unmount);
    EXPECT_EQ(shown("diskUtility.mount"), c.mount);
    EXPECT_EQ(shown("diskUtility.benchmark"), c.speedTest);
    EXPECT_EQ(shown("diskUtility.usageUnknown"), c.usageUnknown);
    EXPECT_EQ(shown("diskUtility.percent"), !c.usageUnknown && *c.mountPoint == '/');
    if (c.picture) shot(QString::fromLatin1(c.picture));
  }
  EXPECT_EQ(find(QStringLiteral("diskUtility.usageUnknown")), nullptr);
  select(QStringLiteral("/dev/sda1"));
  EXPECT_EQ(find(QStringLiteral("diskUtility.usageUnknown"))->property("text").toString(),
            "Used and free space could not be read");
  EXPECT_TRUE(tools.udisksctl.isEmpty());
  EXPECT_TRUE(zt::test::warningText().empty()) << zt::test::warningText();
}

// A speed test's failure is told on the card of the volume it measured, not on the card of a
// volume mounted afterwards.
TEST_F(DiskRolesPage, ASpeedTestsFailureStaysWithItsVolume) {
  zt::app::testing::LogCapture log;  // the failed speed test's line
  openTab();
  select(QStringLiteral("/dev/sda1"));
  click(QStringLiteral("diskUtility.benchStart"));
  ASSERT_TRUE(pumpUntil([&] { return shown("diskUtility.benchError"); }));
  const QString failure = message("diskUtility.benchError");
  EXPECT_TRUE(failure.contains(vault)) << failure.toStdString();

  ASSERT_TRUE(QDir().mkpath(tools.mountedBackup));
  select(QStringLiteral("/dev/sda3"));
  click(QStringLiteral("diskUtility.mount"));
  ASSERT_TRUE(pumpUntil([&] { return shown("diskUtility.benchStart"); }))
      << zt::test::warningText();
  EXPECT_EQ(tools.udisksctl, QStringList{"mount -b /dev/sda3"});
  EXPECT_EQ(detail("Mount Point"), tools.mountedBackup);
  EXPECT_FALSE(shown("diskUtility.benchError")) << "the vault's failure is not the backup's";
  shot(QStringLiteral("disk-utility-after-mount-other-volume"));

  select(QStringLiteral("/dev/sda1"));
  EXPECT_EQ(message("diskUtility.benchError"), failure);
  EXPECT_EQ(log.lines.filter("benchmark " + vault).size(), 1) << log.lines.join('\n').toStdString();
  EXPECT_TRUE(zt::test::warningText().empty()) << zt::test::warningText();
}

// A listing that hangs shows that it is on its way, in place of the refresh button, and its
// failure, with the disk list, once lsblk was stopped.
TEST_F(DiskRolesPage, AHungListingShowsItWaitsThenItsFailure) {
  zt::app::testing::LogCapture log;
  openTab();
  tools.hold();
  click(QStringLiteral("diskUtility.refresh"));
  ASSERT_TRUE(pumpUntil([&] { return shown("diskUtility.refreshing"); }));
  EXPECT_FALSE(shown("diskUtility.refresh"));
  shot(QStringLiteral("disk-utility-refreshing"));
  tools.release(stoppedAtItsDeadline());
  // With the disk list, not inside the selected volume's card.
  ASSERT_TRUE(pumpUntil([&] { return shown("diskUtility.listError"); }));
  EXPECT_EQ(message("diskUtility.listError"),
            "lsblk gave no answer within 15 seconds and was stopped");
  EXPECT_FALSE(shown("diskUtility.error"));
  EXPECT_TRUE(shown("diskUtility.refresh"));
  EXPECT_EQ(log.lines,
            QStringList{"WARNING [DiskUtility] list: timedOut: lsblk gave no answer within 15 "
                        "seconds and was stopped"});
  shot(QStringLiteral("disk-utility-listing-stopped"));
  EXPECT_TRUE(zt::test::warningText().empty()) << zt::test::warningText();
}

TEST_F(DiskRolesPage, AFirstListingThatHangsShowsItWaitsThenItsFailure) {
  zt::app::testing::LogCapture log;
  tools.hold();
  click(QStringLiteral("section-tab-files.tab.diskUtility"));
  ASSERT_TRUE(pumpUntil([&] { return shown("diskUtility.loading"); }));
  tools.release(stoppedAtItsDeadline());
  ASSERT_TRUE(pumpUntil([&] { return shown("diskUtility.listError"); }));
  EXPECT_EQ(message("diskUtility.listError"),
            "lsblk gave no answer within 15 seconds and was stopped");
  EXPECT_FALSE(shown("diskUtility.loading"));
  EXPECT_FALSE(shown("diskUtility.noVolumes")) << "a failed listing is no machine without disks";
  shot(QStringLiteral("disk-utility-first-listing-stopped"));
  EXPECT_TRUE(zt::test::warningText().empty()) << zt::test::warningText();
}

// An unmount whose udisksctl hangs: the card says it is working and its buttons are off, a
// second press starts nothing, and at the deadline the tool and all it started are gone and
// the failure names it with its deadline.
TEST_F(DiskRolesPage, AHungUnmountWaitsStartsOnceAndIsStoppedWithItsGroup) {
  zt::app::testing::LogCapture log;
  const kit::ScopedDeadlineCap shortWait(std::chrono::milliseconds(1500));
  tools.realUdisksctl = writeHungTool(folders.path(), QStringLiteral("udisksctl"));
  openTab();
  select(QStringLiteral("/dev/nvme0n1p4"));
  click(QStringLiteral("diskUtility.unmount"));
  ASSERT_TRUE(pumpUntil([&] { return shown("diskUtility.actionRunning"); }));
  QQuickItem* unmount = find(QStringLiteral("diskUtility.unmount"));
  ASSERT_NE(unmount, nullptr);
  EXPECT_FALSE(unmount->isEnabled()) << "no second start while the tool runs";
  shot(QStringLiteral("disk-utility-unmounting"));
  diskUtility.unmountVolume(QStringLiteral("/dev/nvme0n1p4"));
  ASSERT_TRUE(pumpUntil([&] { return shown("diskUtility.error"); }));
  EXPECT_EQ(message("diskUtility.error"),
            "udisksctl gave no answer within 30 seconds and was stopped");
  EXPECT_FALSE(shown("diskUtility.actionRunning"));
  ASSERT_NE(find(QStringLiteral("diskUtility.unmount")), nullptr);
  EXPECT_TRUE(find(QStringLiteral("diskUtility.unmount"))->isEnabled());
  EXPECT_EQ(tools.udisksctl, QStringList{"unmount -b /dev/nvme0n1p4"}) << "one start only";
  const qint64 group = writtenPid(tools.realUdisksctl);
  ASSERT_GT(group, 0);
  EXPECT_TRUE(pumpUntil([&] { return groupMembers(group).isEmpty(); }))
      << "something of udisksctl's process group lives on";
  shot(QStringLiteral("disk-utility-unmount-stopped"));
  EXPECT_TRUE(zt::test::warningText().empty()) << zt::test::warningText();
}

}  // namespace
}  // namespace zt::app::files
