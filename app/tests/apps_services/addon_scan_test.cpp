// The system add-on scan: launchd's answers, the property lists' rules and the
// system-extension listing, from recorded tool output and a fixture folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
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

TEST(SystemAddonService, WithoutToolsFindsNothing) {
  SystemAddonService service(std::make_shared<FakeProgramRunner>(), {"", "", "/nonexistent-root"});
  const QFuture<QList<SystemAddon>> scan = service.scanAll();
  ASSERT_TRUE(settle(scan));
  EXPECT_TRUE(scan.result().isEmpty());
}

}  // namespace
}  // namespace zt::app::apps
