// Application icons (cache folder, conversion, remembered answers) and the running check.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "apps_services/fake_runner.h"
#include "features/apps/services/app_icon_service.h"
#include "features/apps/services/running_check.h"
#include "support/bridge_test_support.h"

namespace zt::app::apps {
namespace {

using testing::FakeProgramRunner;
using zt::app::testing::settle;

void touch(const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

class IconServiceTest : public ::testing::Test {
 protected:
  IconServiceTest() {
    // The converter writes its --out file, as sips does.
    runner->onRun = [](const QString& program, const QStringList& arguments) {
      if (program == u"sips") touch(arguments.last());
    };
  }
  std::optional<QString> iconOf(const QString& bundle) {
    const QFuture<std::optional<QString>> future = service.getIconPath(bundle);
    EXPECT_TRUE(settle(future));
    return future.result();
  }
  QString bundle(const QString& name) {
    const QString path = apps.path() + "/" + name + ".app";
    touch(path + "/Contents/Info.plist");
    return path;
  }

  QTemporaryDir cache;
  QTemporaryDir apps;
  QString folder = cache.path() + "/zelmor_tarvo/app_icons";
  std::shared_ptr<FakeProgramRunner> runner = std::make_shared<FakeProgramRunner>();
  AppIconService service{runner, folder};
};

TEST_F(IconServiceTest, IconFileNamesWithAndWithoutExtension) {
  runner->succeeding = {"sips"};
  for (const QString& value : {QStringLiteral("AppIcon"), QStringLiteral("AppIcon.icns")}) {
    const QString app = bundle("Tool" + value);
    touch(app + "/Contents/Resources/AppIcon.icns");
    runner->answers.insert("defaults read " + app + "/Contents/Info.plist CFBundleIconFile",
                           value + "\n");
    const std::optional<QString> icon = iconOf(app);
    ASSERT_TRUE(icon) << value.toStdString();
    EXPECT_EQ(*icon, service.targetFor(app));
    EXPECT_TRUE(QFileInfo::exists(*icon));
    EXPECT_TRUE(runner->calls.last().contains(app + "/Contents/Resources/AppIcon.icns --out " +
                                              *icon + "."));
  }
  // The PNG sits in a folder of the user's alone, named by the path's SHA-256, with no
  // partial file left behind.
  EXPECT_EQ(QFileInfo(folder).permissions() &
                (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                 QFileDevice::WriteOther | QFileDevice::ExeGroup | QFileDevice::ExeOther),
            QFileDevice::Permissions());
  EXPECT_EQ(QFileInfo(service.targetFor("/x")).fileName().size(), 64 + 4);
  EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);
}

TEST_F(IconServiceTest, FailuresAreRemembered) {
  const QString missingPlist = apps.path() + "/NoPlist.app";
  QDir().mkpath(missingPlist);
  EXPECT_EQ(iconOf(missingPlist), std::nullopt);
  const QString noIcon = bundle("NoIcon");
  runner->answers.insert("defaults read " + noIcon + "/Contents/Info.plist CFBundleIconFile",
                         "Gone");
  EXPECT_EQ(iconOf(noIcon), std::nullopt);
  const qsizetype calls = runner->calls.size();
  const QFuture<std::optional<QString>> again = service.getIconPath(noIcon);
  EXPECT_TRUE(again.isFinished());
  EXPECT_EQ(again.result(), std::nullopt);
  EXPECT_EQ(runner->calls.size(), calls);
}

TEST_F(IconServiceTest, PngOfAnEarlierRunIsReused) {
  const QString app = bundle("Kept");
  QDir().mkpath(folder);
  touch(service.targetFor(app));
  EXPECT_EQ(iconOf(app), service.targetFor(app));
  EXPECT_TRUE(runner->calls.isEmpty());
}

TEST_F(IconServiceTest, FailedConversionLeavesNoFile) {
  const QString app = bundle("Broken");
  touch(app + "/Contents/Resources/AppIcon.icns");
  runner->answers.insert("defaults read " + app + "/Contents/Info.plist CFBundleIconFile",
                         "AppIcon");
  runner->onRun = [](const QString& program, const QStringList& arguments) {
    if (program == u"sips") touch(arguments.last());  // wrote part of a file, then failed
  };
  EXPECT_EQ(iconOf(app), std::nullopt);
  EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
}

TEST(RunningCheck, PatternIsLiteral) {
  EXPECT_EQ(literalPattern("/Apps/C++ (beta).app/Contents/MacOS/"),
            "/Apps/C\\+\\+ \\(beta\\)\\.app/Contents/MacOS/");
  EXPECT_EQ(literalPattern("a|b$^[x]{2}*?\\"), "a\\|b\\$\\^\\[x\\]\\{2\\}\\*\\?\\\\");
}

TEST(RunningCheck, AsksPgrepWithTheEscapedPath) {
  QTemporaryDir dir;
  const QString app = dir.path() + "/Tool.app";
  QDir().mkpath(app);
  auto runner = std::make_shared<FakeProgramRunner>();
  const RunningCheck check = processRunningCheck(runner, true);

  const QFuture<std::optional<bool>> none = check("");
  ASSERT_TRUE(settle(none));
  EXPECT_EQ(none.result(), std::nullopt);
  const QFuture<std::optional<bool>> gone = check(dir.path() + "/Gone.app");
  ASSERT_TRUE(settle(gone));
  EXPECT_EQ(gone.result(), std::nullopt);
  EXPECT_TRUE(runner->calls.isEmpty());

  const QFuture<std::optional<bool>> idle = check(app);
  ASSERT_TRUE(settle(idle));
  EXPECT_EQ(idle.result(), false);
  const QString call = "pgrep -f -- " + literalPattern(app + "/Contents/MacOS/");
  EXPECT_EQ(runner->calls, QStringList{call});
  runner->answers.insert(call, "4242\n");
  const QFuture<std::optional<bool>> running = check(app);
  ASSERT_TRUE(settle(running));
  EXPECT_EQ(running.result(), true);
}

}  // namespace
}  // namespace zt::app::apps
