// The channel clients against a fake host: a private messenger with handlers that answer
// each way the host can.

#include "core/native/native_channels.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFuture>

#include "core/native/native_result.h"
#include "core/native/platform_error.h"
#include "l10n/catalogue_fixture.h"
#include "support/qt_app.h"

namespace zt::app::native {
namespace {

using zmkit::MethodCall;
using zmkit::MethodMessenger;
using zmkit::MethodResult;

template <typename T>
T await(QFuture<T> future) {
  while (!future.isFinished()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return future.result();
}

class NativeChannels : public ::testing::Test {
 protected:
  void SetUp() override { zt::test::ensureQtApp(); }

  // Every method of `channel` answers `answer`, and the call is kept for inspection.
  void answerWith(const QString& channel, const QVariant& answer) {
    messenger.setHandler(channel,
                         [this, answer](const MethodCall& call, const MethodResult& result) {
                           lastCall = call;
                           result.success(answer);
                         });
  }
  void failWith(const QString& channel, const QString& code, const QString& message) {
    messenger.setHandler(channel, [code, message](const MethodCall&, const MethodResult& result) {
      result.error(code, message);
    });
  }
  void dropCalls(const QString& channel) {
    messenger.setHandler(channel, [](const MethodCall&, const MethodResult&) {});
  }

  MethodMessenger messenger;
  MethodCall lastCall;
};

TEST_F(NativeChannels, WithoutTheHostEveryOperationGivesItsEmptyAnswer) {
  DiskUtilityChannel disks(messenger);
  BackgroundAppsChannel apps(messenger);
  WifiChannel wifi(messenger);
  PrivilegedActionChannel maintenance(messenger);
  EXPECT_TRUE(await(disks.listDisks()).isEmpty());
  EXPECT_EQ(await(disks.ejectDisk("/dev/sdb")), missingChannelResultMap());
  EXPECT_EQ(await(disks.wipeFreeSpace("/", 1)), missingChannelResultMap());
  EXPECT_TRUE(await(apps.getBackgroundApps()).isEmpty());
  EXPECT_FALSE(await(apps.quitApp(42, false)));
  EXPECT_FALSE(await(apps.activateApp(42)));
  EXPECT_EQ(await(wifi.scanNetworks()), std::nullopt);
  EXPECT_EQ(await(wifi.getWifiInfo()), std::nullopt);
  const QVariantMap missing = await(maintenance.runAction("flush_dns"));
  EXPECT_EQ(missing, missingChannelResultMap());
  const auto l10n = app::testing::catalogue("en");
  EXPECT_EQ(NativeResult::fromMap(missing)->errorText(*l10n), l10n->maintResult_notAvailable());
}

TEST_F(NativeChannels, AnUnansweredCallGivesTheNoAnswerForm) {
  for (const QString& channel :
       {kDiskUtilityChannel, kBackgroundAppsChannel, kWifiChannel, kMaintenanceChannel}) {
    dropCalls(channel);
  }
  EXPECT_EQ(await(DiskUtilityChannel(messenger).unmountVolume("/dev/sdb1")), noAnswerResultMap());
  EXPECT_TRUE(await(DiskUtilityChannel(messenger).listDisks()).isEmpty());
  EXPECT_FALSE(await(BackgroundAppsChannel(messenger).quitApp(1, true)));
  EXPECT_EQ(await(WifiChannel(messenger).scanNetworks()), QVariantList{});
  EXPECT_EQ(await(WifiChannel(messenger).getWifiInfo()), std::nullopt);
  EXPECT_EQ(await(PrivilegedActionChannel(messenger).runAction("purge_ram")), noAnswerResultMap());
}

TEST_F(NativeChannels, ANullAnswerCountsAsNoAnswer) {
  answerWith(kWifiChannel, QVariant());
  answerWith(kMaintenanceChannel, QVariant());
  EXPECT_EQ(await(WifiChannel(messenger).scanNetworks()), QVariantList{});
  EXPECT_EQ(await(PrivilegedActionChannel(messenger).runAction("x")), noAnswerResultMap());
}

TEST_F(NativeChannels, AnswersPassThroughWithTheirArguments) {
  const QVariantMap disk{{"deviceNode", "/dev/sdb"}, {"size", 1024}};
  answerWith(kDiskUtilityChannel, QVariantList{disk});
  EXPECT_EQ(await(DiskUtilityChannel(messenger).listDisks()), QVariantList{disk});

  const QVariantMap done{{"success", true}, {"code", "volumeMounted"}, {"arg", "USB"}};
  answerWith(kDiskUtilityChannel, done);
  EXPECT_EQ(await(DiskUtilityChannel(messenger).wipeFreeSpace("/media/usb", 3)), done);
  EXPECT_EQ(lastCall.method, "wipeFreeSpace");
  EXPECT_EQ(lastCall.arguments, (QVariantMap{{"mountPoint", "/media/usb"}, {"level", 3}}));
  EXPECT_EQ(await(DiskUtilityChannel(messenger).mountVolume("/dev/sdb1")), done);
  EXPECT_EQ(lastCall.arguments, (QVariantMap{{"deviceNode", "/dev/sdb1"}}));

  answerWith(kBackgroundAppsChannel, true);
  EXPECT_TRUE(await(BackgroundAppsChannel(messenger).quitApp(77, true)));
  EXPECT_EQ(lastCall.arguments, (QVariantMap{{"pid", qint64{77}}, {"force", true}}));

  answerWith(kWifiChannel, QVariantMap{{"ssid", "home"}});
  EXPECT_EQ(await(WifiChannel(messenger).getWifiInfo()), (QVariantMap{{"ssid", "home"}}));

  answerWith(kMaintenanceChannel, done);
  EXPECT_EQ(await(PrivilegedActionChannel(messenger).runAction("flush_dns")), done);
  EXPECT_EQ(lastCall.arguments, (QVariantMap{{"actionId", "flush_dns"}}));
}

TEST_F(NativeChannels, PlatformErrorsReachTheCallerExceptOnWifi) {
  failWith(kDiskUtilityChannel, "EJECT_FAILED", "busy");
  failWith(kWifiChannel, "NO_WIFI", "no interface");
  const auto future = DiskUtilityChannel(messenger).ejectDisk("/dev/sdb");
  while (!future.isFinished()) QCoreApplication::processEvents();
  try {
    future.result();
    FAIL() << "the error was swallowed";
  } catch (const PlatformError& error) {
    EXPECT_EQ(error.code(), "EJECT_FAILED");
    EXPECT_EQ(error.message(), "busy");
  }
  EXPECT_EQ(await(WifiChannel(messenger).scanNetworks()), std::nullopt);
  EXPECT_EQ(await(WifiChannel(messenger).getWifiInfo()), std::nullopt);
}

// A missing tool on the host is not "no Wi-Fi": the Wi-Fi calls fail with the host's error
// naming the program.
TEST_F(NativeChannels, AToolMissingOnTheHostReachesTheWifiCaller) {
  messenger.setHandler(kWifiChannel, [](const MethodCall&, const MethodResult& result) {
    result.error(kCommandNotFound, QStringLiteral("nmcli is not installed"),
                 QStringLiteral("nmcli"));
  });
  const auto scan = WifiChannel(messenger).scanNetworks();
  const auto info = WifiChannel(messenger).getWifiInfo();
  while (!scan.isFinished() || !info.isFinished()) QCoreApplication::processEvents();
  for (QFuture<void> call : {QFuture<void>(scan), QFuture<void>(info)}) {
    try {
      call.waitForFinished();
      FAIL() << "the missing tool was swallowed";
    } catch (const PlatformError& error) {
      EXPECT_EQ(error.code(), kCommandNotFound);
      EXPECT_EQ(error.details().toString(), QStringLiteral("nmcli"));
    }
  }
}

TEST_F(NativeChannels, AListElementThatIsNotAMapIsATypeError) {
  answerWith(kBackgroundAppsChannel,
             QVariantList{QVariantMap{{"pid", 1}}, QStringLiteral("stray")});
  const auto future = BackgroundAppsChannel(messenger).getBackgroundApps();
  while (!future.isFinished()) QCoreApplication::processEvents();
  EXPECT_THROW(future.result(), ChannelTypeError);
}

TEST(NativeResultException, KeepsKnownCodesAndWrapsEverythingElse) {
  const auto l10n = app::testing::catalogue("en");
  const NativeResult invalid = NativeResult::exception(PlatformError("INVALID_ARGS", ""));
  EXPECT_FALSE(invalid.success);
  EXPECT_EQ(invalid.code, "invalidArguments");
  EXPECT_EQ(invalid.message, "INVALID_ARGS");
  EXPECT_EQ(invalid.text(*l10n), l10n->common_error());

  const NativeResult known = NativeResult::exception(PlatformError("volumeInUse", "in use"));
  EXPECT_EQ(known.code, "volumeInUse");
  EXPECT_EQ(known.message, "in use");
  EXPECT_EQ(known.detail, std::nullopt);

  const PlatformError odd("WEIRD", "odd");
  const NativeResult failed = NativeResult::exception(odd);
  EXPECT_EQ(failed.code, "failed");
  EXPECT_EQ(failed.message, odd.text());
  EXPECT_EQ(failed.detail, odd.text());
  EXPECT_EQ(failed.text(*l10n), l10n->maintResult_failed(odd.text()));
}

}  // namespace
}  // namespace zt::app::native
