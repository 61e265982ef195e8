#include <gtest/gtest.h>

#include <QCoreApplication>

#include "channels/app_menu.h"
#include "channels/channel_names.h"
#include "channels/host_channels.h"
#include "support/host_test_support.h"

namespace zt::host {
namespace {

using zmkit::MethodReply;
using Kind = zmkit::MethodReply::Kind;

// Fakes that record what reached them.
struct RecordingActions : MaintenanceActions {
  QStringList ran;
  QVariantMap refused;
  QVariantMap run(const QString& actionId) override {
    ran.append(actionId);
    return {{"success", true}, {"code", "done"}, {"message", actionId}};
  }
  std::optional<QVariantMap> refusal(const QString& actionId) override {
    if (!refused.contains(actionId)) return std::nullopt;
    return refused.value(actionId).toMap();
  }
};

BackgroundApp listedApp(qint64 pid) {
  BackgroundApp app;
  app.pid = pid;
  app.name = QStringLiteral("app");
  app.memoryBytes = 10;
  return app;
}

struct RecordingApps : BackgroundAppsSource {
  QList<BackgroundApp> apps{listedApp(812)};
  QList<std::pair<qint64, bool>> quits;
  QList<qint64> activations;
  AppListing list() override { return apps; }
  bool quit(const BackgroundApp& app, bool force) override {
    quits.append({app.pid, force});
    return true;
  }
  bool activate(const BackgroundApp& app) override {
    activations.append(app.pid);
    return true;
  }
};

struct RecordingDisks : DiskSource {
  QStringList calls;
  QVariantList listDisks() override {
    return {QVariantMap{{"deviceNode", "/dev/sdb"},
                        {"name", "SanDisk"},
                        {"volumes", QVariantList{QVariantMap{{"deviceNode", "/dev/sdb1"},
                                                             {"name", "USB"},
                                                             {"mountPoint", "/media/usb"}}}}}};
  }
  QVariantMap volumeInfo(const QString& node) override {
    calls.append("info " + node);
    return {{"path", node}};
  }
  QVariantMap mount(const QString& node) override { return record("mount " + node); }
  QVariantMap unmount(const QString& node) override { return record("unmount " + node); }
  QVariantMap eject(const QString& node) override { return record("eject " + node); }
  QVariantMap wipeFreeSpace(const QString& mountPoint, qint64 level) override {
    return record("wipe " + mountPoint + " " + QString::number(level));
  }
  QVariantMap record(const QString& call) {
    calls.append(call);
    return {{"success", true}, {"code", "done"}, {"message", call}};
  }
};

struct RecordingPlayer : SoundPlayer {
  QStringList played;
  bool play(const QString& asset) override {
    played.append(asset);
    return asset == "assets/sounds/toast.wav";
  }
};

struct FakeLoginItem : LoginItem {
  QString state = "notRegistered";
  int registrations = 0, unregistrations = 0;
  QString status() override { return state; }
  QString registerItem() override {
    ++registrations;
    state = "enabled";
    return {};
  }
  QString unregisterItem() override {
    ++unregistrations;
    state = "notRegistered";
    return {};
  }
};

struct EmptyWifi : WifiSource {
  std::optional<WifiInterfaceRecord> defaultInterface() override { return std::nullopt; }
  std::optional<QList<WifiNetworkRecord>> scan() override { return std::nullopt; }
};

class Routing : public ::testing::Test {
 protected:
  void SetUp() override {
    handlers.wifi = std::make_shared<WifiHandler>(std::make_shared<EmptyWifi>(),
                                                  std::make_shared<AlwaysAuthorized>());
    handlers.maintenance = std::make_shared<MaintenanceHandler>(actions);
    handlers.backgroundApps = std::make_shared<BackgroundAppsHandler>(apps, 4242);
    benchmarkCalls = std::make_shared<QList<std::pair<QString, qint64>>>();
    auto calls = benchmarkCalls;
    handlers.diskUtility = std::make_shared<DiskUtilityHandler>(
        disks, [calls](const QString& folder, qint64 size, const std::atomic<bool>&) {
          calls->append({folder, size});
          return QVariantMap{{"success", true}, {"code", "benchmarkComplete"}};
        });
    handlers.sound = std::make_shared<SoundHandler>(player);
    handlers.loginItem = std::make_shared<LoginItemHandler>(loginItem);
    installHostChannels(messenger, handlers);
  }

  MethodReply call(const QString& channel, const QString& method, const QVariant& args = {}) {
    return test::callChannel(messenger, channel, method, args);
  }

  zmkit::MethodMessenger messenger;
  std::shared_ptr<RecordingActions> actions = std::make_shared<RecordingActions>();
  std::shared_ptr<RecordingApps> apps = std::make_shared<RecordingApps>();
  std::shared_ptr<RecordingDisks> disks = std::make_shared<RecordingDisks>();
  std::shared_ptr<RecordingPlayer> player = std::make_shared<RecordingPlayer>();
  std::shared_ptr<FakeLoginItem> loginItem = std::make_shared<FakeLoginItem>();
  std::shared_ptr<QList<std::pair<QString, qint64>>> benchmarkCalls;
  HostHandlers handlers;
};

TEST_F(Routing, UnknownMethodsAreNotImplementedOnEveryChannel) {
  for (const QString& channel : {channel::kWifi, channel::kMaintenance, channel::kBackgroundApps,
                                 channel::kDiskUtility, channel::kSound, channel::kLoginItem}) {
    EXPECT_EQ(call(channel, "noSuchMethod").kind, Kind::NotImplemented) << channel.toStdString();
  }
}

TEST_F(Routing, MaintenanceArgumentTable) {
  const QVariant missing[] = {QVariant(), QVariantMap{}, QVariantMap{{"actionId", 7}},
                              QVariantMap{{"actionId", true}}, QVariantList{"flush_dns"}};
  for (const QVariant& args : missing) {
    const MethodReply reply = call(channel::kMaintenance, "runAction", args);
    EXPECT_EQ(reply.kind, Kind::Error);
    EXPECT_EQ(reply.errorCode, "INVALID_ARGS");
    EXPECT_EQ(reply.errorMessage, "Missing actionId");
    EXPECT_FALSE(reply.errorDetails.isValid());
  }
  EXPECT_TRUE(actions->ran.isEmpty());
  const MethodReply ok =
      call(channel::kMaintenance, "runAction", QVariantMap{{"actionId", "flush_dns"}});
  EXPECT_EQ(ok.value.toMap().value("message"), "flush_dns");
}

TEST_F(Routing, MaintenanceCheckAnswersTheRefusalsByActionWithoutRunningAny) {
  EXPECT_EQ(call(channel::kMaintenance, "checkActions").value.toMap(), QVariantMap());
  const QVariantMap noCache{{"success", false}, {"code", "noDnsCache"}};
  actions->refused = {{"flush_dns", noCache}};
  EXPECT_EQ(call(channel::kMaintenance, "checkActions").value.toMap(),
            (QVariantMap{{"flush_dns", noCache}}));
  EXPECT_TRUE(actions->ran.isEmpty());
}

TEST_F(Routing, MaintenanceIdsCompareExactly) {
  struct Case {
    const char* id;
  } cases[] = {{"Flush_DNS"}, {""}, {"flush_dns "}};
  for (const Case& c : cases) {
    const QVariantMap result = call(channel::kMaintenance, "runAction",
                                    QVariantMap{{"actionId", QString::fromLatin1(c.id)}})
                                   .value.toMap();
    EXPECT_EQ(result.value("code"), "unknownAction");
    EXPECT_EQ(result.value("message").toString(), QStringLiteral("Unknown action: ") + c.id);
    EXPECT_EQ(result.value("arg").toString(), QString::fromLatin1(c.id));
  }
  EXPECT_TRUE(actions->ran.isEmpty());
}

TEST_F(Routing, BackgroundAppsArgumentTable) {
  ASSERT_EQ(call(channel::kBackgroundApps, "getBackgroundApps").value.toList().size(), 1);
  EXPECT_EQ(call(channel::kBackgroundApps, "quitApp", QVariantMap{{"pid", 812}}).value,
            QVariant(true));
  EXPECT_EQ(
      call(channel::kBackgroundApps, "quitApp", QVariantMap{{"pid", 812}, {"force", "yes"}}).value,
      QVariant(true));
  EXPECT_EQ(
      call(channel::kBackgroundApps, "quitApp", QVariantMap{{"pid", 812}, {"force", true}}).value,
      QVariant(true));
  ASSERT_EQ(apps->quits.size(), 3);
  EXPECT_EQ(apps->quits[0], (std::pair<qint64, bool>{812, false}));
  EXPECT_EQ(apps->quits[1], (std::pair<qint64, bool>{812, false}));
  EXPECT_EQ(apps->quits[2], (std::pair<qint64, bool>{812, true}));

  const QVariant refused[] = {QVariant(), QVariantMap{}, QVariantMap{{"pid", "812"}},
                              QVariantMap{{"pid", 812.0}}};
  for (const QVariant& args : refused) {
    EXPECT_EQ(call(channel::kBackgroundApps, "quitApp", args).value, QVariant(false));
    EXPECT_EQ(call(channel::kBackgroundApps, "activateApp", args).value, QVariant(false));
  }
  EXPECT_EQ(apps->quits.size(), 3);
  EXPECT_TRUE(apps->activations.isEmpty());
}

TEST_F(Routing, QuitTargetsMustBeListedAndNeverSystemOrOwnPids) {
  apps->apps.append(listedApp(1));
  apps->apps.append(listedApp(4242));
  ASSERT_EQ(call(channel::kBackgroundApps, "getBackgroundApps").value.toList().size(), 3);
  for (qint64 pid : {qint64(0), qint64(1), qint64(4242), qint64(999)}) {
    EXPECT_EQ(
        call(channel::kBackgroundApps, "quitApp", QVariantMap{{"pid", pid}, {"force", true}}).value,
        QVariant(false))
        << pid;
  }
  EXPECT_TRUE(apps->quits.isEmpty());
  EXPECT_EQ(call(channel::kBackgroundApps, "activateApp", QVariantMap{{"pid", qint64(812)}}).value,
            QVariant(true));
  EXPECT_EQ(apps->activations, QList<qint64>{812});
}

TEST_F(Routing, DiskUtilityArgumentTable) {
  struct Case {
    const char* method;
    QVariant args;
    const char* message;
  } cases[] = {
      {"mountVolume", QVariant(), "Missing deviceNode"},
      {"unmountVolume", QVariantMap{{"deviceNode", 3}}, "Missing deviceNode"},
      {"ejectDisk", QVariantMap{}, "Missing deviceNode"},
      {"wipeFreeSpace", QVariantMap{{"mountPoint", "/media/usb"}}, "Missing parameters"},
      {"wipeFreeSpace", QVariantMap{{"level", 2}}, "Missing parameters"},
      {"wipeFreeSpace", QVariantMap{{"mountPoint", "/media/usb"}, {"level", "2"}},
       "Missing parameters"},
      {"wipeFreeSpace", QVariantMap{{"mountPoint", "/media/usb"}, {"level", -1}}, "Invalid level"},
      {"wipeFreeSpace", QVariantMap{{"mountPoint", "/media/usb"}, {"level", 4}}, "Invalid level"},
      {"runBenchmark", QVariantMap{{"fileSizeMB", 8}}, "Missing mountPoint"},
      {"runBenchmark", QVariant(), "Missing mountPoint"},
  };
  for (const Case& c : cases) {
    const MethodReply reply = call(channel::kDiskUtility, QString::fromLatin1(c.method), c.args);
    ASSERT_EQ(reply.kind, Kind::Success) << c.method;
    const QVariantMap result = reply.value.toMap();
    EXPECT_EQ(result.size(), 3) << c.method;
    EXPECT_EQ(result.value("success"), QVariant(false));
    EXPECT_EQ(result.value("code"), "invalidArguments");
    EXPECT_EQ(result.value("message").toString(), QString::fromLatin1(c.message)) << c.method;
  }
  EXPECT_TRUE(disks->calls.isEmpty());
  EXPECT_TRUE(benchmarkCalls->isEmpty());
}

TEST_F(Routing, GetVolumeInfoWithoutDeviceIsSuccessWithNoValue) {
  const MethodReply reply = call(channel::kDiskUtility, "getVolumeInfo", QVariantMap{});
  EXPECT_EQ(reply.kind, Kind::Success);
  EXPECT_FALSE(reply.value.isValid());
  EXPECT_EQ(call(channel::kDiskUtility, "getVolumeInfo", QVariantMap{{"deviceNode", "/dev/sdb1"}})
                .value.toMap()
                .value("path"),
            "/dev/sdb1");
  EXPECT_TRUE(call(channel::kDiskUtility, "getVolumeInfo", QVariantMap{{"deviceNode", "/dev/sda9"}})
                  .value.toMap()
                  .isEmpty());
}

// A success answers the action's own code with the name the listing gives the device.
TEST_F(Routing, VolumeActionsReachOnlyListedDevices) {
  const QVariantMap mounted =
      call(channel::kDiskUtility, "mountVolume", QVariantMap{{"deviceNode", "/dev/sdb1"}})
          .value.toMap();
  EXPECT_EQ(mounted.value("code"), "volumeMounted");
  EXPECT_EQ(mounted.value("arg"), "USB");
  const QVariantMap ejected =
      call(channel::kDiskUtility, "ejectDisk", QVariantMap{{"deviceNode", "/dev/sdb"}})
          .value.toMap();
  EXPECT_EQ(ejected.value("code"), "diskEjected");
  EXPECT_EQ(ejected.value("arg"), "SanDisk");
  const QVariantMap refused =
      call(channel::kDiskUtility, "unmountVolume", QVariantMap{{"deviceNode", "/dev/sda1; reboot"}})
          .value.toMap();
  EXPECT_EQ(refused.value("code"), "invalidArguments");
  EXPECT_EQ(refused.value("message"), "Unknown deviceNode");
  const QVariantMap unknownWipe =
      call(channel::kDiskUtility, "wipeFreeSpace", QVariantMap{{"mountPoint", "/"}, {"level", 2}})
          .value.toMap();
  EXPECT_EQ(unknownWipe.value("message"), "Unknown mountPoint");
  EXPECT_EQ(disks->calls, (QStringList{"mount /dev/sdb1", "eject /dev/sdb"}));
}

TEST_F(Routing, WipeLevelReachesTheSourceUnchanged) {
  for (int level = 0; level <= 3; ++level) {
    call(channel::kDiskUtility, "wipeFreeSpace",
         QVariantMap{{"mountPoint", "/media/usb"}, {"level", level}});
  }
  EXPECT_EQ(disks->calls, (QStringList{"wipe /media/usb 0", "wipe /media/usb 1",
                                       "wipe /media/usb 2", "wipe /media/usb 3"}));
}

TEST_F(Routing, BenchmarkSizeDefaultsAndRefusals) {
  call(channel::kDiskUtility, "runBenchmark", QVariantMap{{"mountPoint", "/media/usb"}});
  call(channel::kDiskUtility, "runBenchmark",
       QVariantMap{{"mountPoint", "/media/usb"}, {"fileSizeMB", "64"}});
  call(channel::kDiskUtility, "runBenchmark",
       QVariantMap{{"mountPoint", "/media/usb"}, {"fileSizeMB", 8}});
  ASSERT_EQ(benchmarkCalls->size(), 3);
  EXPECT_EQ((*benchmarkCalls)[0].second, 1024);
  EXPECT_EQ((*benchmarkCalls)[1].second, 1024);
  EXPECT_EQ((*benchmarkCalls)[2].second, 8);
  for (int size : {0, -5}) {
    const QVariantMap refused =
        call(channel::kDiskUtility, "runBenchmark",
             QVariantMap{{"mountPoint", "/media/usb"}, {"fileSizeMB", size}})
            .value.toMap();
    EXPECT_EQ(refused.value("code"), "invalidArguments");
  }
  EXPECT_EQ(call(channel::kDiskUtility, "runBenchmark", QVariantMap{{"mountPoint", "/tmp"}})
                .value.toMap()
                .value("message"),
            "Unknown mountPoint");
  EXPECT_EQ(benchmarkCalls->size(), 3);
  const MethodReply cancel = call(channel::kDiskUtility, "cancelBenchmark");
  EXPECT_EQ(cancel.kind, Kind::Success);
  EXPECT_FALSE(cancel.value.isValid());
}

TEST_F(Routing, SoundArgumentTable) {
  EXPECT_EQ(
      call(channel::kSound, "playAsset", QVariantMap{{"asset", "assets/sounds/toast.wav"}}).value,
      QVariant(true));
  EXPECT_EQ(
      call(channel::kSound, "playAsset", QVariantMap{{"asset", "assets/sounds/none.wav"}}).value,
      QVariant(false));
  EXPECT_EQ(call(channel::kSound, "playAsset", QVariantMap{{"asset", 5}}).value, QVariant(false));
  EXPECT_EQ(call(channel::kSound, "playAsset").value, QVariant(false));
  EXPECT_EQ(player->played.size(), 2);
}

TEST_F(Routing, LoginItemRegistersOnlyWhenNeeded) {
  EXPECT_EQ(call(channel::kLoginItem, "status").value, QVariant("notRegistered"));
  // Unregistering always removes the entry: one the desktop switched off, or one that
  // starts another copy, reads as not registered and must still go.
  EXPECT_EQ(call(channel::kLoginItem, "unregister").value, QVariant("notRegistered"));
  EXPECT_EQ(loginItem->unregistrations, 1);
  EXPECT_EQ(call(channel::kLoginItem, "register").value, QVariant("enabled"));
  EXPECT_EQ(call(channel::kLoginItem, "register").value, QVariant("enabled"));
  EXPECT_EQ(loginItem->registrations, 1);
  EXPECT_EQ(call(channel::kLoginItem, "unregister").value, QVariant("notRegistered"));
  EXPECT_EQ(loginItem->unregistrations, 2);
}

TEST_F(Routing, WifiWithoutInterfaceAnswersEmptyListAndNull) {
  const MethodReply scan = call(channel::kWifi, "scanNetworks");
  EXPECT_EQ(scan.kind, Kind::Success);
  EXPECT_EQ(scan.value.metaType().id(), QMetaType::QVariantList);
  EXPECT_TRUE(scan.value.toList().isEmpty());
  const MethodReply info = call(channel::kWifi, "getWifiInfo");
  EXPECT_EQ(info.kind, Kind::Success);
  EXPECT_FALSE(info.value.isValid());
}

TEST_F(Routing, AboutActionCallsAppOncePerSelection) {
  QStringList received;
  messenger.setHandler(channel::kAppMenu,
                       [&](const zmkit::MethodCall& c, const zmkit::MethodResult& r) {
                         received.append(c.method);
                         EXPECT_FALSE(c.arguments.isValid());
                         r.success();
                       });
  AppMenu menu(messenger);
  menu.showAboutPanel();
  menu.showAboutPanel();
  EXPECT_TRUE(test::waitUntil([&] { return received.size() == 2; }, 2000));
  EXPECT_EQ(received, (QStringList{"showAbout", "showAbout"}));
}

TEST_F(Routing, CallsAfterTheHandlersAreGoneGetNoAnswerNotACrash) {
  handlers = HostHandlers{};
  EXPECT_EQ(call(channel::kMaintenance, "runAction", QVariantMap{{"actionId", "flush_dns"}}).kind,
            Kind::NoAnswer);
  EXPECT_EQ(call(channel::kAppMenu, "showAbout").kind, Kind::NoHandler);
}

}  // namespace
}  // namespace zt::host
