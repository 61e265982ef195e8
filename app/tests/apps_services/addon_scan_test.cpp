// The system add-on scan: launchd's answers, the property lists' rules and the
// system-extension listing, from recorded tool output and a fixture folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QPromise>
#include <QTemporaryDir>

#include "apps_services/fake_runner.h"
#include "features/apps/services/system_addon_service.h"
#include "support/bridge_test_support.h"

namespace zt::app::apps {
namespace {

using testing::FakeProgramRunner;
using zt::app::testing::settle;

QJsonObject plistOf(const char* json) { return QJsonDocument::fromJson(json).object(); }

TEST(AddonParsers, RunningServices) {
  const auto running = parseRunningServices(
      "PID\tStatus\tLabel\n-\t0\tcom.example.idle\n412\t0\tcom.example.busy\n"
      "x\t0\tcom.example.odd\nshort line\n");
  EXPECT_EQ(running.value("com.example.idle"), std::nullopt);
  EXPECT_TRUE(running.contains("com.example.idle"));
  EXPECT_EQ(running.value("com.example.busy"), 412);
  EXPECT_EQ(running.value("com.example.odd"), std::nullopt);
  EXPECT_EQ(running.size(), 3);
}

TEST(AddonParsers, DisabledOverrides) {
  const auto overrides = parseDisabledOverrides(
      "disabled services = {\n\t\"com.a\" => disabled\n\t\"com.b\" => enabled\n"
      "\t\"com.c\" => true\n\t\"com.d\"=>false\n\t\"com.e\" => maybe\n\t\"com.a\" => enabled\n}");
  EXPECT_EQ(overrides.value("com.a"), false);
  EXPECT_EQ(overrides.value("com.b"), false);
  EXPECT_EQ(overrides.value("com.c"), true);
  EXPECT_EQ(overrides.value("com.d"), false);
  EXPECT_FALSE(overrides.contains("com.e"));
}

TEST(AddonParsers, SystemExtensions) {
  const QList<SystemAddon> addons = parseSystemExtensions(
      "2 extension(s)\n--- com.apple.system_extension.network_extension\n"
      "enabled\tactive\tteamID\tbundleID (version)\tname\t[state]\n"
      "*\t*\tAB12\tcom.example.vpn.ext (1.2/3)\tExample VPN\t[activated enabled]\n"
      "\t\tAB12\tcom.example.old-filter (1.0/1)\t\t[terminated waiting to uninstall on reboot]\n"
      "too\tfew\tfields\n");
  ASSERT_EQ(addons.size(), 2);
  EXPECT_EQ(addons.at(0).label, "com.example.vpn.ext");
  EXPECT_EQ(addons.at(0).displayName, "Example VPN");
  EXPECT_EQ(addons.at(0).status, AddonStatus::active);
  EXPECT_EQ(addons.at(1).displayName, "Old filter");
  EXPECT_EQ(addons.at(1).status, AddonStatus::inactive);
  EXPECT_EQ(addons.at(1).type, AddonType::systemExtension);
}

TEST(AddonParsers, DisplayNames) {
  EXPECT_EQ(resolveAddonDisplayName("com.docker.helper", QString("/x")), "Docker Desktop");
  EXPECT_EQ(resolveAddonDisplayName("com.example.sync-agent",
                                    QString("/Applications/Sync Pro.app/Contents/MacOS/agent")),
            "Sync Pro");
  EXPECT_EQ(resolveAddonDisplayName("com.example.sync-agent", std::nullopt), "Sync agent");
  EXPECT_EQ(resolveAddonDisplayName("com.example.my.agent", std::nullopt), "My Agent");
  EXPECT_EQ(resolveAddonDisplayName("com.example", std::nullopt), "com.example");
}

TEST(AddonPropertyList, StatusRules) {
  const QHash<QString, std::optional<qint64>> running{{"a.b.loaded", std::nullopt},
                                                      {"a.b.running", 42}};
  struct Case {
    const char* json;
    QHash<QString, bool> overrides;
    AddonStatus expected;
  };
  const QList<Case> cases{
      {R"({"Label":"a.b.loaded"})", {}, AddonStatus::inactive},
      {R"({"Label":"a.b.running"})", {}, AddonStatus::active},
      {R"({"Label":"a.b.absent"})", {}, AddonStatus::unknown},
      {R"({"Label":"a.b.running"})", {{"a.b.running", true}}, AddonStatus::disabled},
      {R"({"Label":"a.b.running","Disabled":true})", {{"a.b.running", false}}, AddonStatus::active},
      {R"({"Label":"a.b.absent","Disabled":true})", {}, AddonStatus::disabled},
      {R"({"Label":"a.b.absent","Disabled":"yes"})", {}, AddonStatus::unknown},
  };
  for (const Case& c : cases) {
    const auto addon = addonFromPropertyList(plistOf(c.json), "/p.plist", AddonType::userAgent,
                                             running, c.overrides);
    ASSERT_TRUE(addon) << c.json;
    EXPECT_EQ(addon->status, c.expected) << c.json;
  }
}

TEST(AddonPropertyList, KeysAndSkippedFiles) {
  const auto keepDict = addonFromPropertyList(
      plistOf(R"({"Label":"com.apple.x","KeepAlive":{"SuccessfulExit":false},"RunAtLoad":true,
                  "StartInterval":3600,"ProgramArguments":["/Applications/Tool.app/Contents/MacOS/t"]})"),
      "/p.plist", AddonType::systemAgent, {}, {});
  ASSERT_TRUE(keepDict);
  EXPECT_TRUE(keepDict->keepAlive);
  EXPECT_TRUE(keepDict->runAtLoad);
  EXPECT_TRUE(keepDict->isApple);
  EXPECT_EQ(keepDict->startInterval, 3600);
  EXPECT_EQ(keepDict->displayName, "Tool");
  const auto keepFalse = addonFromPropertyList(plistOf(R"({"Label":"a.b.c","KeepAlive":false})"),
                                               "/p", AddonType::userAgent, {}, {});
  EXPECT_FALSE(keepFalse->keepAlive);
  EXPECT_EQ(keepFalse->startInterval, std::nullopt);

  for (const char* skipped :
       {R"({"Label":""})", R"({"Program":"/bin/x"})", R"({"Label":5})",
        R"({"Label":"a.b.c","StartInterval":3600.5})",
        R"({"Label":"a.b.c","StartInterval":"3600"})", R"({"Label":"a.b.c","Program":7})",
        R"({"Label":"a.b.c","ProgramArguments":[7]})"}) {
    EXPECT_FALSE(addonFromPropertyList(plistOf(skipped), "/p", AddonType::userAgent, {}, {}))
        << skipped;
  }
}

TEST(SystemAddonService, ScansFoldersWithTheUserDomainWinning) {
  QTemporaryDir home;
  QTemporaryDir root;
  ASSERT_TRUE(QDir().mkpath(home.path() + "/Library/LaunchAgents"));
  ASSERT_TRUE(QDir().mkpath(root.path() + "/Library/LaunchDaemons"));
  const QString userPlist = home.path() + "/Library/LaunchAgents/com.example.sync.plist";
  const QString daemonPlist = root.path() + "/Library/LaunchDaemons/com.example.helper.plist";
  const QString ignored = home.path() + "/Library/LaunchAgents/notes.txt";
  for (const QString& path : {userPlist, daemonPlist, ignored}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }

  auto runner = std::make_shared<FakeProgramRunner>();
  runner->answers.insert("launchctl list", "PID\tStatus\tLabel\n77\t0\tcom.example.sync\n");
  runner->answers.insert("launchctl print-disabled system", "\"com.example.sync\" => disabled\n");
  runner->answers.insert("launchctl print-disabled gui/501", "\"com.example.sync\" => enabled\n");
  runner->answers.insert("plutil -convert json -o - " + userPlist,
                         R"({"Label":"com.example.sync","RunAtLoad":true})");
  runner->answers.insert("plutil -convert json -o - " + daemonPlist,
                         R"({"Label":"com.example.helper"})");
  SystemAddonService service(runner, {home.path(), "501", root.path()});

  const QFuture<QList<SystemAddon>> scan = service.scanAll();
  ASSERT_TRUE(settle(scan));
  const QList<SystemAddon> addons = scan.result();
  ASSERT_EQ(addons.size(), 2);
  EXPECT_EQ(addons.at(0).label, "com.example.sync");
  EXPECT_EQ(addons.at(0).type, AddonType::userAgent);
  EXPECT_EQ(addons.at(0).status, AddonStatus::active);
  EXPECT_EQ(addons.at(0).propertyListPath, userPlist);
  EXPECT_EQ(addons.at(1).type, AddonType::globalDaemon);
  EXPECT_EQ(addons.at(1).status, AddonStatus::unknown);
  EXPECT_FALSE(runner->calls.join('\n').contains("notes.txt"));
}

QString recorded(const char* name) {
  QFile file(QStringLiteral(ZT_FIXTURES_DIR "/systemd/") + QLatin1String(name));
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(AddonParsers, SystemdUnitListings) {
  const auto states = parseUnitFileStates(recorded("list_unit_files_system.txt"));
  QHash<QString, QString> byUnit;
  for (const auto& [unit, state] : states) byUnit.insert(unit, state);
  EXPECT_EQ(byUnit.size(), states.size());
  EXPECT_EQ(byUnit.value("postgresql.service"), "enabled");
  EXPECT_EQ(byUnit.value("console-getty.service"), "disabled");
  EXPECT_EQ(byUnit.value("cryptdisks.service"), "masked");
  EXPECT_EQ(byUnit.value("dbus.service"), "static");
  for (const char* left : {"getty@.service", "kmod.service", "autovt@.service"}) {
    EXPECT_FALSE(byUnit.contains(left)) << left;  // a template and two aliases
  }

  const auto active = parseActiveUnits(recorded("list_units_system.txt"));
  EXPECT_TRUE(active.value("dbus.service"));
  EXPECT_TRUE(active.value("systemd-timesyncd.service"));  // activating
  EXPECT_FALSE(active.value("apt-daily.service", true));
  EXPECT_FALSE(active.value("console-getty.service", true));
  EXPECT_TRUE(active.contains("getty@tty1.service"));
  EXPECT_FALSE(parseActiveUnits(recorded("list_units_user.txt")).value("notes-sync.service", true));
}

TEST(SystemAddonService, LinuxTakesTheCoresStartupItemsAndTheSystemsServices) {
  QTemporaryDir home;
  QTemporaryDir root;
  const QString userUnit = home.path() + "/.config/systemd/user/notes-sync.service";
  const QString systemUnit = root.path() + "/usr/lib/systemd/system/postgresql.service";
  const QString adminUnit = root.path() + "/etc/systemd/system/postgresql.service";
  for (const QString& path : {systemUnit, adminUnit}) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  auto runner = std::make_shared<FakeProgramRunner>();
  runner->answers.insert(
      "systemctl --user list-units --type=service --all --plain --no-legend --no-pager",
      recorded("list_units_user.txt"));
  runner->answers.insert("systemctl list-units --type=service --all --plain --no-legend --no-pager",
                         recorded("list_units_system.txt"));
  runner->answers.insert("systemctl list-unit-files --type=service --no-legend --no-pager",
                         recorded("list_unit_files_system.txt"));
  const QList<StartupItemData> items{
      {"zelmor_tarvo.zelmor_tarvo.desktop", "Zelmor Tarvo",
       home.path() + "/.config/autostart/zelmor_tarvo.zelmor_tarvo.desktop", 1, true, 1,
       "Runs: zelmor-tarvo | Runs at login", false},
      {"xdg-user-dirs.desktop", "User folders update", "/etc/xdg/autostart/xdg-user-dirs.desktop",
       2, false, 1, "Runs: xdg-user-dirs-update | Runs at login", false},
      {"notes-sync.service", "Notes folder sync", userUnit, 3, true, 1,
       "Runs: notes-sync | Runs at login", false},
      {"pipewire.service", "PipeWire Multimedia Service", "/usr/lib/systemd/user/pipewire.service",
       3, true, 1, "Runs: pipewire | Runs at login", false},
      {"obex.service", "obex.service", "obex.service", 3, false, 1, "Runs at login", false}};
  SystemAddonService service(runner, {home.path(), {}, root.path()},
                             [items] { return readyFuture(items); });

  const QFuture<QList<SystemAddon>> scan = service.scanAll();
  ASSERT_TRUE(settle(scan));
  QHash<QString, SystemAddon> byLabel;
  for (const SystemAddon& addon : scan.result()) byLabel.insert(addon.label, addon);
  EXPECT_FALSE(runner->calls.join('\n').contains("launchctl"));

  struct Expected {
    const char* label;
    AddonType type;
    AddonStatus status;
    bool system;
    bool runAtLoad;
  };
  const QList<Expected> expected{
      {"zelmor_tarvo.zelmor_tarvo.desktop", AddonType::linuxAutostart, AddonStatus::unknown, false,
       true},
      {"xdg-user-dirs.desktop", AddonType::linuxAutostart, AddonStatus::disabled, true, false},
      {"notes-sync.service", AddonType::linuxSystemdService, AddonStatus::inactive, false, true},
      {"pipewire.service", AddonType::linuxSystemdService, AddonStatus::active, true, true},
      {"obex.service", AddonType::linuxSystemdService, AddonStatus::disabled, true, false},
      {"postgresql.service", AddonType::linuxSystemdSystemService, AddonStatus::active, true, true},
      {"e2scrub_reap.service", AddonType::linuxSystemdSystemService, AddonStatus::inactive, true,
       true},
      {"console-getty.service", AddonType::linuxSystemdSystemService, AddonStatus::disabled, true,
       false},
      {"cryptdisks.service", AddonType::linuxSystemdSystemService, AddonStatus::disabled, true,
       false},
      {"dpkg-db-backup.service", AddonType::linuxSystemdSystemService, AddonStatus::unknown, true,
       false},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.label);
    ASSERT_TRUE(byLabel.contains(e.label));
    const SystemAddon& addon = byLabel.value(e.label);
    EXPECT_EQ(addon.type, e.type);
    EXPECT_EQ(addon.status, e.status);
    EXPECT_EQ(addon.isApple, e.system);
    EXPECT_EQ(addon.runAtLoad, e.runAtLoad);
  }
  // The administrator's copy of a unit comes before the one the package ships.
  EXPECT_EQ(byLabel.value("postgresql.service").propertyListPath, adminUnit);
  EXPECT_EQ(byLabel.value("postgresql.service").displayName, "postgresql");
  EXPECT_EQ(byLabel.value("notes-sync.service").propertyListPath, userUnit);
  EXPECT_EQ(byLabel.value("notes-sync.service").displayName, "Notes folder sync");
  EXPECT_TRUE(byLabel.value("obex.service").propertyListPath.isEmpty());
  EXPECT_TRUE(byLabel.value("dpkg-db-backup.service").propertyListPath.isEmpty());
}

TEST(SystemAddonService, LinuxWithoutSystemdOrTheCoreFindsNothing) {
  SystemAddonService service(std::make_shared<FakeProgramRunner>(), {"/home/a", {}, {}}, [] {
    QPromise<QList<StartupItemData>> failed;
    failed.start();
    failed.setException(std::make_exception_ptr(std::runtime_error("core gone")));
    failed.finish();
    return failed.future();
  });
  const QFuture<QList<SystemAddon>> scan = service.scanAll();
  ASSERT_TRUE(settle(scan));
  EXPECT_TRUE(scan.result().isEmpty());
}

TEST(SystemAddonService, WithoutToolsFindsNothing) {
  SystemAddonService service(std::make_shared<FakeProgramRunner>(), {"", "", "/nonexistent-root"});
  const QFuture<QList<SystemAddon>> scan = service.scanAll();
  ASSERT_TRUE(settle(scan));
  EXPECT_TRUE(scan.result().isEmpty());
}

}  // namespace
}  // namespace zt::app::apps
