// Start at login: the XDG autostart entry in a temporary home, shared with the host's
// login-item channel, and the macOS branch against a fake login-item channel.

#include "core/login_item/launch_at_login.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "channels/channel_names.h"
#include "login_item/login_item.h"
#include "support/qt_app.h"

namespace zt::app::login_item {
namespace {

using zmkit::MethodCall;
using zmkit::MethodMessenger;
using zmkit::MethodResult;

LoginItemState await(QFuture<LoginItemState> future) {
  while (!future.isFinished()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return future.result();
}

QString readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class LaunchAtLoginTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zt::test::ensureQtApp();
    environment.insert("HOME", home.path());
  }
  LaunchAtLogin service(const QString& platform,
                        const QString& executable = "/opt/zelmor/zelmor-tarvo") {
    return LaunchAtLogin(platform, environment, executable, messenger);
  }

  QTemporaryDir home;
  QProcessEnvironment environment;
  MethodMessenger messenger;
};

TEST_F(LaunchAtLoginTest, LinuxWritesAndRemovesTheAutostartEntry) {
  const LaunchAtLogin login = service("linux", "/opt/my app/zelmor-tarvo");
  const QString file = home.path() + "/.config/autostart/zelmor_tarvo.zelmor_tarvo.desktop";
  EXPECT_EQ(login.autostartFile(), file);
  EXPECT_EQ(await(login.state()), LoginItemState::off);
  EXPECT_EQ(await(login.setEnabled(true)), LoginItemState::on);
  EXPECT_EQ(
      readAll(file),
      "[Desktop Entry]\nType=Application\nName=Zelmor Tarvo\nExec=\"/opt/my app/zelmor-tarvo\"\n"
      "Icon=com.zelmortarvo.ZelmorTarvo\nTerminal=false\nX-GNOME-Autostart-enabled=true\n");
  EXPECT_EQ(await(login.setEnabled(false)), LoginItemState::off);
  EXPECT_FALSE(QFile::exists(file));
}

TEST_F(LaunchAtLoginTest, LinuxReadsAnEntryTheUserSwitchedOffOrThatStartsAnotherProgram) {
  environment.insert("XDG_CONFIG_HOME", home.path() + "/cfg");
  const LaunchAtLogin login = service("linux");
  ASSERT_EQ(await(login.setEnabled(true)), LoginItemState::on);
  QFile file(login.autostartFile());
  ASSERT_TRUE(file.open(QIODevice::Append));
  file.write("  Hidden=true  \n");
  file.close();
  EXPECT_EQ(await(login.state()), LoginItemState::off);

  environment.insert("APPIMAGE", "/home/u/Zelmor.AppImage");
  const LaunchAtLogin image = service("linux");
  EXPECT_EQ(await(image.setEnabled(true)), LoginItemState::on);
  EXPECT_TRUE(readAll(image.autostartFile()).contains("Exec=/home/u/Zelmor.AppImage\n"));
}

// The host's channel and the settings switch keep one entry: each sees what the other did,
// and the autostart folder never holds a second one.
TEST_F(LaunchAtLoginTest, LinuxSharesItsEntryWithTheHostsLoginItemChannel) {
  const QString program = "/opt/my app/zelmor-tarvo";
  MethodMessenger hostSide;
  auto item = std::make_shared<host::XdgAutostartLoginItem>(
      zmkit::XdgAutostartEntry::forProcess(environment, program));
  hostSide.setHandler(host::channel::kLoginItem,
                      [item](const MethodCall& call, const MethodResult& result) {
                        host::LoginItemHandler(item).route(call, result);
                      });
  const auto ask = [&](const QString& method) {
    QString answer;
    bool answered = false;
    hostSide.invokeMethod(host::channel::kLoginItem, method, {},
                          [&](const zmkit::MethodReply& reply) {
                            answer = reply.value.toString();
                            answered = true;
                          });
    while (!answered) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return answer;
  };
  const LaunchAtLogin login = service("linux", program);
  EXPECT_EQ(item->entryPath(), login.autostartFile());

  EXPECT_EQ(ask("register"), "enabled");
  EXPECT_EQ(await(login.state()), LoginItemState::on);
  EXPECT_EQ(await(login.setEnabled(false)), LoginItemState::off);
  EXPECT_EQ(ask("status"), "notRegistered");
  EXPECT_EQ(await(login.setEnabled(true)), LoginItemState::on);
  EXPECT_EQ(ask("status"), "enabled");
  EXPECT_EQ(QDir(home.path() + "/.config/autostart").entryList(QDir::Files),
            QStringList{"zelmor_tarvo.zelmor_tarvo.desktop"});
  EXPECT_EQ(ask("unregister"), "notRegistered");
  EXPECT_EQ(await(login.state()), LoginItemState::off);
}

TEST_F(LaunchAtLoginTest, AnUnknownPlatformIsUnavailable) {
  EXPECT_EQ(await(service("plan9").state()), LoginItemState::unavailable);
  EXPECT_EQ(await(service("plan9").setEnabled(true)), LoginItemState::unavailable);
}

TEST_F(LaunchAtLoginTest, MacosMapsTheHostsAnswers) {
  const struct {
    QVariant answer;
    LoginItemState state;
  } cases[] = {
      {"enabled", LoginItemState::on},
      {"notRegistered", LoginItemState::off},
      {"notFound", LoginItemState::off},
      {"requiresApproval", LoginItemState::needsApproval},
      {"disabledByUser", LoginItemState::needsApproval},
      {"weird", LoginItemState::unavailable},
      {QVariant(), LoginItemState::unavailable},
  };
  for (const auto& c : cases) {
    messenger.setHandler(kLoginItemChannel, [&](const MethodCall&, const MethodResult& result) {
      result.success(c.answer);
    });
    EXPECT_EQ(await(service("macos").state()), c.state) << c.answer.toString().toStdString();
  }
  messenger.setHandler(kLoginItemChannel, {});
  EXPECT_EQ(await(service("macos").state()), LoginItemState::unavailable);
}

TEST_F(LaunchAtLoginTest, MacosFallsBackToALaunchAgent) {
  QStringList methods;
  messenger.setHandler(kLoginItemChannel, [&](const MethodCall& call, const MethodResult& result) {
    methods << call.method;
    result.success(QStringLiteral("unsupported"));
  });
  const LaunchAtLogin login = service("macos", "/Applications/Z&T.app/Contents/MacOS/Zelmor Tarvo");
  EXPECT_EQ(await(login.state()), LoginItemState::off);
  EXPECT_EQ(await(login.setEnabled(true)), LoginItemState::on);
  const QString plist = readAll(home.path() + "/Library/LaunchAgents/zelmor_tarvo.plist");
  EXPECT_TRUE(plist.contains("    <string>/Applications/Z&amp;T.app</string>\n"))
      << plist.toStdString();
  EXPECT_TRUE(plist.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"));
  EXPECT_EQ(await(login.setEnabled(false)), LoginItemState::off);
  EXPECT_EQ(methods, (QStringList{"status", "register", "unregister"}));
}

TEST_F(LaunchAtLoginTest, TheNotifierPublishesAndStoresTheResultingState) {
  const LaunchAtLogin login = service("linux");
  std::optional<bool> stored;
  LaunchAtLoginNotifier notifier(login, [&](bool on) { stored = on; });
  while (!notifier.state()) QCoreApplication::processEvents();
  EXPECT_EQ(notifier.state(), LoginItemState::off);
  notifier.set(true);
  while (!stored) QCoreApplication::processEvents();
  EXPECT_EQ(stored, true);
  EXPECT_EQ(notifier.state(), LoginItemState::on);
}

}  // namespace
}  // namespace zt::app::login_item
