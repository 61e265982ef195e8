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
    environment.insert("HOME", "/nonexistent-home");
    environment.insert("XDG_CONFIG_HOME", config.path());
    item = std::make_shared<XdgAutostartLoginItem>(
        zmkit::XdgAutostartEntry::forProcess(environment, kProgram));
    messenger.setHandler(channel::kLoginItem,
                         [this](const zmkit::MethodCall& c, const zmkit::MethodResult& r) {
                           LoginItemHandler(item).route(c, r);
                         });
  }
  QString call(const QString& method) {
    return test::callChannel(messenger, channel::kLoginItem, method).value.toString();
  }
  static inline const QString kProgram = QStringLiteral("/opt/Zelmor Tarvo/zelmor-tarvo");
  QTemporaryDir config;
  QProcessEnvironment environment;
  std::shared_ptr<XdgAutostartLoginItem> item;
  zmkit::MethodMessenger messenger;
};

TEST_F(XdgLoginItem, RegisterWritesTheAutostartEntryAndUnregisterRemovesIt) {
  EXPECT_EQ(item->entryPath(), config.filePath("autostart/zelmor_tarvo.zelmor_tarvo.desktop"));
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
      "[Desktop Entry]\nType=Application\nExec=\"/opt/Zelmor Tarvo/zelmor-tarvo\"\n"
      "X-GNOME-Autostart-enabled=false\n");
  file.close();
  EXPECT_EQ(call("status"), "notRegistered");
  EXPECT_EQ(call("register"), "enabled");
  EXPECT_TRUE(readAll(item->entryPath()).contains("X-GNOME-Autostart-enabled=true\n"));
}

TEST_F(XdgLoginItem, UnknownExecutableIsNotFound) {
  item = std::make_shared<XdgAutostartLoginItem>(zmkit::XdgAutostartEntry(
      config.filePath("autostart/") + zmkit::XdgAutostartEntry::kFileName, QString()));
  EXPECT_EQ(call("register"), "notFound");
  EXPECT_FALSE(QFile::exists(item->entryPath()));
}

}  // namespace
}  // namespace zt::host
