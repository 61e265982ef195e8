// The one XDG autostart entry: where it lives, what it holds and when it counts as on.
#include "services/xdg_autostart_entry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace zt::zmkit {
namespace {

QProcessEnvironment environmentOf(std::initializer_list<std::pair<QString, QString>> values) {
  QProcessEnvironment environment;
  for (const auto& [name, value] : values) environment.insert(name, value);
  return environment;
}

TEST(XdgAutostartEntry, LivesInTheConfigHomeAndStartsTheAppImageWhenThereIsOne) {
  const struct {
    QProcessEnvironment environment;
    QString path;
    QString program;
  } cases[] = {
      {environmentOf({{"HOME", "/home/ada"}}),
       "/home/ada/.config/autostart/zelmor_tarvo.zelmor_tarvo.desktop", "/opt/zt/zelmor-tarvo"},
      {environmentOf({{"HOME", "/home/ada"}, {"XDG_CONFIG_HOME", "/cfg"}}),
       "/cfg/autostart/zelmor_tarvo.zelmor_tarvo.desktop", "/opt/zt/zelmor-tarvo"},
      // A relative config home is invalid: the default applies.
      {environmentOf({{"HOME", "/home/ada"}, {"XDG_CONFIG_HOME", "cfg"}}),
       "/home/ada/.config/autostart/zelmor_tarvo.zelmor_tarvo.desktop", "/opt/zt/zelmor-tarvo"},
      {environmentOf({{"USERPROFILE", "/users/ada"}, {"APPIMAGE", "/home/ada/Zelmor.AppImage"}}),
       "/users/ada/.config/autostart/zelmor_tarvo.zelmor_tarvo.desktop",
       "/home/ada/Zelmor.AppImage"},
      {environmentOf({}), "", "/opt/zt/zelmor-tarvo"},
  };
  for (const auto& c : cases) {
    const XdgAutostartEntry entry =
        XdgAutostartEntry::forProcess(c.environment, "/opt/zt/zelmor-tarvo");
    EXPECT_EQ(entry.path(), c.path);
    EXPECT_EQ(entry.program(), c.program);
  }
}

TEST(XdgAutostartEntry, QuotesTheProgramByTheDesktopEntryRules) {
  const std::pair<QString, QString> cases[] = {
      {"/opt/app/run", "/opt/app/run"},
      {"/opt/100%/run", "/opt/100%%/run"},
      {"/opt/my app/run", "\"/opt/my app/run\""},
      {"/opt/$x/run", "\"/opt/\\\\$x/run\""},
      {"/opt/a\"b", "\"/opt/a\\\\\"b\""},
      {"/a \"b\" $c `d` 100%", "\"/a \\\\\"b\\\\\" \\\\$c \\\\`d\\\\` 100%%\""},
      {"/back\\slash", "\"/back\\\\\\\\slash\""},
  };
  for (const auto& [program, quoted] : cases) {
    EXPECT_EQ(XdgAutostartEntry::quotedProgram(program), quoted) << program.toStdString();
  }
}

class AutostartFile : public ::testing::Test {
 protected:
  QString path() const { return config.filePath("autostart/") + XdgAutostartEntry::kFileName; }
  void plant(const QByteArray& text) {
    QDir().mkpath(config.filePath("autostart"));
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  QTemporaryDir config;
};

TEST_F(AutostartFile, WritesReadsAndRemovesTheEntry) {
  const XdgAutostartEntry entry(path(), "/opt/my app/zelmor-tarvo");
  EXPECT_EQ(entry.state(), XdgAutostartEntry::State::off);
  EXPECT_EQ(entry.write(), QString());
  QFile file(path());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(
      QString::fromUtf8(file.readAll()),
      "[Desktop Entry]\nType=Application\nName=Zelmor Tarvo\nExec=\"/opt/my app/zelmor-tarvo\"\n"
      "Icon=com.zelmortarvo.ZelmorTarvo\nTerminal=false\nX-GNOME-Autostart-enabled=true\n");
  EXPECT_EQ(entry.state(), XdgAutostartEntry::State::on);
  EXPECT_EQ(entry.remove(), QString());
  EXPECT_FALSE(QFile::exists(path()));
  EXPECT_EQ(entry.remove(), QString());  // nothing left to remove is no error
}

TEST_F(AutostartFile, AnEntryTheDesktopSwitchedOffOrThatStartsAnotherProgramIsOff) {
  const XdgAutostartEntry entry(path(), "/opt/zt/zelmor-tarvo");
  const std::pair<QByteArray, XdgAutostartEntry::State> cases[] = {
      {"[Desktop Entry]\nExec=/opt/zt/zelmor-tarvo\n", XdgAutostartEntry::State::on},
      {"[Desktop Entry]\n  Exec=/opt/zt/zelmor-tarvo  \n  Hidden=true  \n",
       XdgAutostartEntry::State::off},
      {"[Desktop Entry]\nExec=/opt/zt/zelmor-tarvo\nX-GNOME-Autostart-enabled=false\n",
       XdgAutostartEntry::State::off},
      {"[Desktop Entry]\nExec=/opt/old/zelmor-tarvo\n", XdgAutostartEntry::State::off},
  };
  for (const auto& [text, state] : cases) {
    plant(text);
    EXPECT_EQ(entry.state(), state) << text.toStdString();
  }
}

TEST(XdgAutostartEntry, WithoutAHomeFolderNothingIsWritten) {
  const XdgAutostartEntry entry(QString(), "/opt/zt/zelmor-tarvo");
  EXPECT_EQ(entry.state(), XdgAutostartEntry::State::unreadable);
  EXPECT_FALSE(entry.write().isEmpty());
  const XdgAutostartEntry unknown("/tmp/none/" + XdgAutostartEntry::kFileName, QString());
  EXPECT_FALSE(unknown.write().isEmpty());
}

}  // namespace
}  // namespace zt::zmkit
