#include "login_item/login_item.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "channels/channel_names.h"
#include "support/host_test_support.h"

namespace zt::host {
namespace {

QString readAll(const QString& path) {
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  return QString::fromUtf8(file.readAll());
}

// Runs against a temporary XDG_CONFIG_HOME, never the real one.
class XdgLoginItem : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    item = std::make_shared<XdgAutostartLoginItem>(XdgAutostartLoginItem::defaultConfigHome(),
                                                   "/opt/Zelmor Tarvo/zelmor-tarvo");
    messenger.setHandler(channel::kLoginItem,
                         [this](const zmkit::MethodCall& c, const zmkit::MethodResult& r) {
                           LoginItemHandler(item).route(c, r);
                         });
  }
  void TearDown() override { qputenv("XDG_CONFIG_HOME", saved); }
  QString call(const QString& method) {
    return test::callChannel(messenger, channel::kLoginItem, method).value.toString();
  }
  QTemporaryDir config;
  QByteArray saved;
  std::shared_ptr<XdgAutostartLoginItem> item;
  zmkit::MethodMessenger messenger;
};

TEST_F(XdgLoginItem, RegisterWritesTheAutostartEntryAndUnregisterRemovesIt) {
  EXPECT_EQ(item->entryPath(), config.filePath("autostart/zelmor-tarvo.desktop"));
  EXPECT_EQ(call("status"), "notRegistered");
  EXPECT_EQ(call("register"), "enabled");
  const QString entry = readAll(item->entryPath());
  EXPECT_TRUE(entry.startsWith("[Desktop Entry]\n"));
  EXPECT_TRUE(entry.contains("Type=Application\n"));
  EXPECT_TRUE(entry.contains("Exec=\"/opt/Zelmor Tarvo/zelmor-tarvo\"\n"));
  EXPECT_EQ(call("status"), "enabled");
  EXPECT_EQ(call("unregister"), "notRegistered");
  EXPECT_FALSE(QFile::exists(item->entryPath()));
}

TEST_F(XdgLoginItem, AnEntrySwitchedOffByTheDesktopIsNotRegisteredAndRegisterRestoresIt) {
  QDir().mkpath(config.filePath("autostart"));
  QFile file(item->entryPath());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "[Desktop Entry]\nType=Application\nExec=zelmor-tarvo\nX-GNOME-Autostart-enabled=false\n");
  file.close();
  EXPECT_EQ(call("status"), "notRegistered");
  EXPECT_EQ(call("register"), "enabled");
  EXPECT_TRUE(readAll(item->entryPath()).contains("X-GNOME-Autostart-enabled=true\n"));
}

TEST_F(XdgLoginItem, UnknownExecutableIsNotFound) {
  item = std::make_shared<XdgAutostartLoginItem>(config.path(), QString());
  EXPECT_EQ(call("register"), "notFound");
  EXPECT_FALSE(QFile::exists(item->entryPath()));
}

TEST(DesktopExec, ReservedCharactersAreEscaped) {
  EXPECT_EQ(desktopExecValue("/usr/bin/zt"), "\"/usr/bin/zt\"");
  EXPECT_EQ(desktopExecValue("/a \"b\" $c `d` 100%"),
            "\"/a \\\\\"b\\\\\" \\\\$c \\\\`d\\\\` 100%%\"");
  EXPECT_EQ(desktopExecValue("/back\\slash"), "\"/back\\\\\\\\slash\"");
}

}  // namespace
}  // namespace zt::host
