// The startup tab and the add-ons against the real core library on a fixture home: the
// user's and the system's autostart entries (a user entry hiding the system's of the same
// name, the application's own login item among them) and a user service from a stand-in
// systemctl; switching an entry off writes Hidden=true into the user's copy only.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>

#include "core/bridge/bridge_service.h"
#include "features/apps/services/apps_core.h"
#include "features/apps/services/system_addon_service.h"
#include "features/apps/state/startup_notifier.h"
#include "services/xdg_autostart_entry.h"
#include "shared/utils/program_runner.h"
#include "support/bridge_test_support.h"
#include "support/qt_app.h"

namespace zt::app::apps {
namespace {

using zt::app::testing::failureOf;
using zt::app::testing::settle;

void write(const QString& path, const QByteArray& content, bool executable = false) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(content);
  file.close();
  if (executable) file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

QByteArray read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const StartupItemData* itemOf(const QList<StartupItemData>& items, const QString& id) {
  for (const StartupItemData& item : items) {
    if (item.id() == id) return &item;
  }
  return nullptr;
}

// The program's environment for the test's length: the fixture home, its folders and a PATH
// that finds only the stand-in systemctl.
class FixtureEnvironment {
 public:
  explicit FixtureEnvironment(const QString& root) {
    set("HOME", root);
    set("XDG_CONFIG_HOME", root + "/.config");
    set("XDG_DATA_HOME", root + "/.local/share");
    set("XDG_CONFIG_DIRS", root + "/etc/xdg");
    set("PATH", root + "/bin");
  }
  ~FixtureEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value.isNull()) {
        qunsetenv(name.constData());
      } else {
        qputenv(name.constData(), value);
      }
    }
  }

 private:
  void set(const char* name, const QString& value) {
    saved_.append({name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray()});
    qputenv(name, QFile::encodeName(value));
  }
  QList<std::pair<QByteArray, QByteArray>> saved_;
};

TEST(StartupEndToEnd, AutostartEntriesAndUserServicesListAndSwitchThroughTheCore) {
  zt::test::ensureQtApp();
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const QString root = QDir(home.path()).canonicalPath();
  FixtureEnvironment environment(root);
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, root + "/.config");

  // The application's own login item, written the way its start-at-login switch writes it.
  const auto own = zmkit::XdgAutostartEntry::forProcess(QProcessEnvironment::systemEnvironment(),
                                                        root + "/opt/zelmor-tarvo");
  ASSERT_EQ(own.write(), QString());
  const QString systemTracker = root + "/etc/xdg/autostart/tracker-miner-fs-3.desktop";
  const QByteArray trackerText =
      "[Desktop Entry]\nName=Tracker File System Miner\nExec=/usr/libexec/tracker-miner-fs-3\n"
      "Type=Application\n";
  write(systemTracker, trackerText);
  write(root + "/etc/xdg/autostart/evolution-alarm-notify.desktop",
        "[Desktop Entry]\nName=Evolution Alarm Notify\nExec=evolution-alarm-notify\n");
  write(root + "/.config/autostart/evolution-alarm-notify.desktop",
        "[Desktop Entry]\nName=Alarms (mine)\nExec=evolution-alarm-notify\nHidden=true\n");
  write(root + "/.config/systemd/user/notes-sync.service",
        "[Unit]\nDescription=Notes folder sync\n[Service]\nExecStart=%h/bin/notes-sync\n");
  // Answers the listing and records every call; nothing reaches the real systemd.
  write(root + "/bin/systemctl",
        "#!/bin/sh\n"
        "echo \"$*\" >> \"$HOME/systemctl.calls\"\n"
        "case \"$*\" in\n"
        "  \"--user list-unit-files\"*) echo 'notes-sync.service enabled enabled' ;;\n"
        "  \"--user disable -- notes-sync.service\") ;;\n"
        "  *) exit 1 ;;\n"
        "esac\n",
        true);
  ASSERT_EQ(failureOf(BridgeService::initialize()), nullptr) << "the core did not start";

  auto core = std::make_shared<BridgeAppsCore>();
  StartupNotifier startup(core);
  QFuture<void> load = startup.loadItems();
  ASSERT_TRUE(settle(load));
  ASSERT_EQ(startup.state().errorMessage, std::nullopt);
  const QList<StartupItemData> items = startup.state().items;
  ASSERT_EQ(items.size(), 4);

  const StartupItemData* ownItem = itemOf(items, zmkit::XdgAutostartEntry::kFileName);
  ASSERT_NE(ownItem, nullptr);
  EXPECT_EQ(ownItem->name(), "Zelmor Tarvo");
  EXPECT_EQ(ownItem->path(), own.path());
  EXPECT_EQ(ownItem->kind(), 1);
  EXPECT_TRUE(ownItem->enabled());
  const StartupItemData* alarms = itemOf(items, "evolution-alarm-notify.desktop");
  ASSERT_NE(alarms, nullptr);
  EXPECT_EQ(alarms->name(), "Alarms (mine)");
  EXPECT_FALSE(alarms->enabled());
  const StartupItemData* tracker = itemOf(items, "tracker-miner-fs-3.desktop");
  ASSERT_NE(tracker, nullptr);
  EXPECT_EQ(tracker->kind(), 2);
  EXPECT_EQ(tracker->path(), systemTracker);
  EXPECT_EQ(tracker->description(), "Runs: tracker-miner-fs-3 | Runs at login");
  const StartupItemData* notes = itemOf(items, "notes-sync.service");
  ASSERT_NE(notes, nullptr);
  EXPECT_EQ(notes->name(), "Notes folder sync");
  EXPECT_EQ(notes->kind(), 3);

  // Switching the system's entry off writes the user's copy and leaves the system file.
  QFuture<bool> off = startup.toggleItem(*tracker);
  ASSERT_TRUE(settle(off));
  EXPECT_TRUE(off.result());
  EXPECT_EQ(read(systemTracker), trackerText);
  EXPECT_EQ(read(root + "/.config/autostart/tracker-miner-fs-3.desktop"),
            "[Desktop Entry]\nHidden=true\nName=Tracker File System Miner\n"
            "Exec=/usr/libexec/tracker-miner-fs-3\nType=Application\n");

  // The application's own entry switched off here reads as off to its login-item switch.
  QFuture<bool> ownOff =
      startup.toggleItem(*itemOf(startup.state().items, zmkit::XdgAutostartEntry::kFileName));
  ASSERT_TRUE(settle(ownOff));
  EXPECT_TRUE(ownOff.result());
  EXPECT_EQ(own.state(), zmkit::XdgAutostartEntry::State::off);

  QFuture<bool> serviceOff =
      startup.toggleItem(*itemOf(startup.state().items, "notes-sync.service"));
  ASSERT_TRUE(settle(serviceOff));
  EXPECT_TRUE(serviceOff.result());
  EXPECT_TRUE(read(root + "/systemctl.calls").contains("--user disable -- notes-sync.service\n"));

  QFuture<void> reload = startup.loadItems();
  ASSERT_TRUE(settle(reload));
  const QList<StartupItemData> reloaded = startup.state().items;
  ASSERT_NE(itemOf(reloaded, "tracker-miner-fs-3.desktop"), nullptr);
  EXPECT_FALSE(itemOf(reloaded, "tracker-miner-fs-3.desktop")->enabled());
  EXPECT_EQ(itemOf(reloaded, "tracker-miner-fs-3.desktop")->kind(), 1);

  // The add-ons read the same items: the system's entry now has a user copy of its own.
  SystemAddonService addons(std::make_shared<ProcessProgramRunner>(), {root, {}, root},
                            [core] { return core->getStartupItems(); });
  QFuture<QList<SystemAddon>> scanned = addons.scanAll();
  ASSERT_TRUE(settle(scanned));
  QStringList autostart;
  for (const SystemAddon& addon : scanned.result()) {
    if (addon.type == AddonType::linuxAutostart) autostart << addon.label;
  }
  autostart.sort();
  EXPECT_EQ(autostart, (QStringList{"evolution-alarm-notify.desktop", "tracker-miner-fs-3.desktop",
                                    zmkit::XdgAutostartEntry::kFileName}));
}

}  // namespace
}  // namespace zt::app::apps
