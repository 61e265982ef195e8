#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <map>

#include "core/shell/services/notification_service.h"
#include "core/shell/services/permission_service.h"
#include "core/shell/services/platform_paths.h"
#include "core/shell/services/sound_service.h"
#include "notifications/notification_hub.h"
#include "services/method_channel.h"
#include "support/qt_app.h"

namespace zt::app {
namespace {

using zmkit::MethodCall;
using zmkit::MethodMessenger;
using zmkit::MethodResult;

class ServicesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { zt::test::ensureQtApp(); }
  void SetUp() override {
    MethodMessenger::shared().setHandler(
        SoundService::kChannel, [this](const MethodCall& call, const MethodResult& r) {
          played << call.arguments.toMap().value(QStringLiteral("asset")).toString();
          r.success(true);
        });
  }
  void TearDown() override {
    MethodMessenger::shared().setHandler(SoundService::kChannel, {});
    SoundService::instance().syncFromPreferences(false);
    NotificationService::instance().setEnabled(true);
  }
  static std::optional<bool> playAndWait(SoundEffect effect, bool preview) {
    std::optional<bool> answer;
    SoundService::instance().play(effect, preview, [&](bool ok) { answer = ok; });
    QElapsedTimer timer;
    timer.start();
    while (!answer && timer.elapsed() < 2000) QCoreApplication::processEvents();
    return answer;
  }
  QStringList played;
};

TEST_F(ServicesTest, SoundsFollowTheSwitchUnlessPreviewed) {
  SoundService::instance().syncFromPreferences(false);
  EXPECT_EQ(playAndWait(SoundEffect::cleanDone, false), std::optional<bool>(false));
  EXPECT_TRUE(played.isEmpty());
  EXPECT_EQ(playAndWait(SoundEffect::cleanDone, true), std::optional<bool>(true));
  EXPECT_EQ(played, QStringList{QStringLiteral("assets/sounds/clean_done.wav")});
}

TEST_F(ServicesTest, AMissingSoundChannelGivesFalse) {
  MethodMessenger::shared().setHandler(SoundService::kChannel, {});
  SoundService::instance().syncFromPreferences(true);
  EXPECT_EQ(playAndWait(SoundEffect::attention, false), std::optional<bool>(false));
}

TEST_F(ServicesTest, ToastsHonourTheSwitchAndWithoutAnAnchorPlayNoSound) {
  SoundService::instance().syncFromPreferences(true);
  NotificationService::instance().setEnabled(false);
  EXPECT_EQ(NotificationService::instance().success(QStringLiteral("Done")), nullptr);
  NotificationService::instance().setEnabled(true);
  kit::ZmNotification* posted = NotificationService::instance().success(QStringLiteral("Done"));
  ASSERT_NE(posted, nullptr);
  EXPECT_EQ(posted->severity(), kit::Severity::Success);
  QCoreApplication::processEvents();
  EXPECT_TRUE(played.isEmpty());
}

TEST(PermissionService, AddressesAndNoPanesOutsideMacOS) {
  EXPECT_EQ(PermissionService::settingsAddress(TarvoPermission::network).toString(),
            QStringLiteral(
                "x-apple.systempreferences:com.apple.preference.security?Privacy_LocalNetwork"));
  EXPECT_FALSE(PermissionService::openPermissionSettings(TarvoPermission::accessibility,
                                                         TarvoPlatform::linux));
}

TEST(PlatformPaths, HomeFallsBackToUsersFolder) {
  using Env = std::map<std::string, QString>;
  const auto from = [](Env env) {
    return PlatformPaths([env](const char* name) -> std::optional<QString> {
      auto it = env.find(name);
      return it == env.end() ? std::nullopt : std::optional<QString>(it->second);
    });
  };
  EXPECT_EQ(from({{"HOME", "/home/bo"}}).home(), QStringLiteral("/home/bo"));
  EXPECT_EQ(from({{"USER", "ann"}}).home(), QStringLiteral("/Users/ann"));
  EXPECT_EQ(from({}).home(), QStringLiteral("/Users/unknown"));
  const PlatformPaths paths = from({{"HOME", "/h"}});
  EXPECT_EQ(paths.browserCachePaths(BrowserKind::arc),
            QStringList{QStringLiteral("/h/Library/Caches/company.thebrowser.Browser")});
  EXPECT_EQ(paths.browserDataPath(BrowserKind::chrome),
            QStringLiteral("/h/Library/Application Support/Google/Chrome"));
  EXPECT_EQ(paths.cloudDetectionPaths(CloudService::dropbox).size(), 2);
  EXPECT_EQ(paths.cloudCachePaths(CloudService::mega).last(),
            QStringLiteral("/h/Library/Application Support/Mega Limited/MEGAsync/logs"));
}

}  // namespace
}  // namespace zt::app
