// Incoming zelmortarvo: links and the hand-over from a second launch.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QTemporaryDir>
#include <future>

#include "core/deep_link/deep_link_service.h"
#include "core/deep_link/single_instance.h"
#include "support/bridge_test_support.h"
#include "support/qt_app.h"

namespace zt::app::deep_link {
namespace {

using app::testing::LogCapture;

struct Calls {
  QStringList lines;
  DeepLinkService service;
  Calls() {
    service.setCodeHandler([this](const QString& code, const std::optional<QString>& state) {
      lines << "code " + code + " " + state.value_or("-");
    });
    service.setTokenHandler([this](const QString& token, const std::optional<QString>& state) {
      lines << "token " + token + " " + state.value_or("-");
    });
  }
};

TEST(DeepLink, OnlyTheSignInCallbackIsHandledAndTheCodeWins) {
  Calls calls;
  LogCapture log;
  calls.service.handleLink(QUrl("zelmortarvo://auth-callback?code=c1&token=t1&state=s1"));
  calls.service.handleLink(QUrl("zelmortarvo://auth-callback?token=t2&state=s2"));
  calls.service.handleLink(QUrl("zelmortarvo://auth-callback?code=&state=s3"));
  calls.service.handleLink(QUrl("zelmortarvo://elsewhere?code=c4"));
  calls.service.handleLink(QUrl("otherapp://auth-callback?code=c5"));
  EXPECT_EQ(calls.lines, (QStringList{"code c1 s1", "token t2 s2"}));
  EXPECT_TRUE(
      log.lines.contains("WARNING [DeepLink] Auth callback received but no code/token found"));
  EXPECT_TRUE(
      log.lines.contains("INFO [DeepLink] Received deep link: zelmortarvo://auth-callback"));
  for (const QString& line : log.lines)
    EXPECT_FALSE(line.contains("c1") || line.contains("t2")) << line.toStdString();
}

TEST(DeepLink, TheLaunchArgumentIsFoundAmongOthers) {
  EXPECT_EQ(deepLinkArgument(
                {"/usr/bin/zelmor-tarvo", "--verbose", "zelmortarvo://auth-callback?code=x"}),
            QUrl("zelmortarvo://auth-callback?code=x"));
  EXPECT_EQ(deepLinkArgument({"/usr/bin/zelmor-tarvo", "https://example.org"}), std::nullopt);
}

TEST(SingleInstance, ASecondLaunchHandsItsLinkToTheFirst) {
  zt::test::ensureQtApp();
  const QString name = "zt-test-" + QString::number(QCoreApplication::applicationPid());
  SingleInstance first(name);
  ASSERT_TRUE(first.listen());
  SingleInstance second(name);
  EXPECT_FALSE(second.listen());

  QList<QUrl> received;
  QObject::connect(&first, &SingleInstance::linkReceived,
                   [&](const QUrl& link) { received << link; });
  const QUrl link("zelmortarvo://auth-callback?code=abc&state=s");
  auto handed =
      std::async(std::launch::async, [&] { return SingleInstance::handOver(name, link); });
  QElapsedTimer timer;
  timer.start();
  while ((received.isEmpty() ||
          handed.wait_for(std::chrono::seconds(0)) != std::future_status::ready) &&
         timer.elapsed() < 5000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  EXPECT_TRUE(handed.get());
  EXPECT_EQ(received, QList<QUrl>{link});
  EXPECT_FALSE(SingleInstance::handOver(name + "-nobody", link, 200));
}

}  // namespace
}  // namespace zt::app::deep_link
