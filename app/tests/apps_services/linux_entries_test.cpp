// What the page reads of Linux desktop entries: the icon through a fixture icon theme, the
// running check's pattern and a real running process, and the installed files of a package,
// a Flatpak, a snap and an AppImage from recorded tool output.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "apps_services/fake_runner.h"
#include "apps_services/written_file.h"
#include "apps_state/fakes.h"
#include "features/apps/models/desktop_entry_fields.h"
#include "features/apps/services/app_icon_service.h"
#include "features/apps/services/installed_files.h"
#include "features/apps/services/running_check.h"
#include "support/bridge_test_support.h"

namespace zt::app::apps {
namespace {

using testing::FakeProgramRunner;
using zt::app::testing::settle;

using testing::write;

QString writeIcon(const QString& path, int pixels) {
  QDir().mkpath(QFileInfo(path).path());
  QImage image(pixels, pixels, QImage::Format_ARGB32);
  image.fill(Qt::darkCyan);
  EXPECT_TRUE(image.save(path, "PNG"));
  return path;
}

template <typename T>
T answerOf(const QFuture<T>& future) {
  EXPECT_TRUE(settle(future));
  return future.result();
}

TEST(DesktopEntryFields, TheMainGroupsIconProgramAndOwnerAreRead) {
  const DesktopEntryFields fields = parseDesktopEntryFields(
      "# comment\nIcon=outside-any-group\n[Desktop Entry]\nName=Tool\nIcon[de]=werkzeug\n"
      "Icon = tool\\sicon\nExec=env LANG=C BAMF=1 \"/opt/My App/bin/tool\" --start %U\n"
      "X-Flatpak=org.example.Tool\nX-SnapInstanceName=tool_beta\n"
      "[Desktop Action new]\nExec=/usr/bin/other\nIcon=other\n");
  EXPECT_EQ(fields, (DesktopEntryFields{"tool icon", "/opt/My App/bin/tool", "org.example.Tool",
                                        "tool_beta"}));
  EXPECT_EQ(execWords(R"(sh -c "echo \"hi\" \$HOME \\x" 'single')"),
            (QStringList{"sh", "-c", R"(echo "hi" $HOME \x)", "'single'"}));
  EXPECT_EQ(parseDesktopEntryFields("[Desktop Entry]\nExec=env\n").program, QString());
}

class LinuxIconTest : public ::testing::Test {
 protected:
  LinuxIconTest() {
    // A fixture theme stands in for the desktop's.
    write(dir.path() + "/icons/hicolor/index.theme",
          "[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n"
          "[48x48/apps]\nSize=48\nContext=Applications\nType=Fixed\n");
    writeIcon(dir.path() + "/icons/hicolor/48x48/apps/fixture-notes.png", 48);
    savedPaths = QIcon::themeSearchPaths();
    savedTheme = QIcon::themeName();
    QIcon::setThemeSearchPaths({dir.path() + "/icons"});
    QIcon::setThemeName("hicolor");
  }
  ~LinuxIconTest() override {
    QIcon::setThemeSearchPaths(savedPaths);
    QIcon::setThemeName(savedTheme);
  }
  QString entry(const QString& name, const QString& icon) {
    return write(
        dir.path() + "/applications/" + name + ".desktop",
        ("[Desktop Entry]\nType=Application\nName=" + name + "\nIcon=" + icon + "\n").toUtf8());
  }

  QTemporaryDir dir;
  QTemporaryDir cache;
  QStringList savedPaths;
  QString savedTheme;
  std::shared_ptr<FakeProgramRunner> runner = std::make_shared<FakeProgramRunner>();
  AppIconService service{runner, cache.path() + "/app_icons"};
};

TEST_F(LinuxIconTest, TheEntrysIconComesThroughTheThemeOrItsOwnPath) {
  const QString own = writeIcon(dir.path() + "/art/own.png", 256);
  struct Case {
    QString label;
    QString icon;
    int pixels;  // 0: no icon, the initials show
  };
  for (const auto& [label, icon, pixels] :
       QList<Case>{{"themed", "fixture-notes", 48},
                   {"absolute path", own, 128},
                   {"not in the theme", "no-such-icon", 0},
                   {"missing file", dir.path() + "/art/gone.png", 0},
                   {"none", "", 0}}) {
    const QString path = entry(label, icon);
    const std::optional<QString> png = answerOf(service.getIconPath(path));
    if (pixels == 0) {
      EXPECT_EQ(png, std::nullopt) << label.toStdString();
      continue;
    }
    ASSERT_TRUE(png) << label.toStdString();
    EXPECT_EQ(*png, service.targetFor(path));
    EXPECT_EQ(QImage(*png).size(), QSize(pixels, pixels)) << label.toStdString();
  }
  EXPECT_TRUE(runner->calls.isEmpty()) << "no tool converts a Linux icon";
}

struct PatternCase {
  const char* label;
  QByteArray entry;
  QString pattern;
};

TEST(LinuxRunningCheck, TheEntrysProgramIsLookedForByItsName) {
  QTemporaryDir dir;
  const QString image = write(dir.path() + "/Apps/Sketch (2).AppImage", "image");
  const QList<PatternCase> cases{
      {"a program in the path", "Exec=gedit %U\n", "^([^ ]*/)?gedit( |$)"},
      {"a quoted path with env", "Exec=env A=1 \"/opt/My App/c++\" --x\n",
       "^([^ ]*/)?c\\+\\+( |$)"},
      {"a snap's command", "Exec=env B=/x.desktop /snap/bin/chat-app.chat %U\n",
       "^/snap/chat-app/"},
      {"a named snap instance", "X-SnapInstanceName=chat-app_beta\nExec=/snap/bin/chat-app\n",
       "^/snap/chat-app_beta/"},
      {"no Exec", "Name=Odd\n", ""},
  };
  for (const auto& [label, entry, pattern] : cases) {
    const QString path = write(dir.path() + "/entry.desktop", "[Desktop Entry]\n" + entry);
    EXPECT_EQ(linuxProcessPattern(path, readDesktopEntryFields(path)), pattern) << label;
  }
  EXPECT_EQ(linuxProcessPattern(image, {}), "^" + literalPattern(image) + "( |$)");

  auto runner = std::make_shared<FakeProgramRunner>();
  const RunningCheck check = desktopRunningCheck(runner);
  const QString noExec = write(dir.path() + "/odd.desktop", "[Desktop Entry]\nName=Odd\n");
  EXPECT_EQ(answerOf(check(noExec)), std::nullopt);
  EXPECT_EQ(answerOf(check(dir.path() + "/gone.desktop")), std::nullopt);
  EXPECT_TRUE(runner->calls.isEmpty());

  const QString paint = write(dir.path() + "/paint.desktop",
                              "[Desktop Entry]\nExec=/usr/bin/flatpak run org.example.Paint\n"
                              "X-Flatpak=org.example.Paint\n");
  const QString ps = "flatpak ps --columns=application";
  EXPECT_EQ(answerOf(check(paint)), std::nullopt) << "flatpak could not tell";
  runner->answers.insert(ps, "org.example.Paintbrush\n");
  EXPECT_EQ(answerOf(check(paint)), false);
  runner->answers.insert(ps, "org.other.Tool\norg.example.Paint\n");
  EXPECT_EQ(answerOf(check(paint)), true);
  EXPECT_FALSE(runner->calls.join('\n').contains("pgrep"));
}

TEST(LinuxRunningCheck, ARunningFixtureProcessIsFound) {
  QTemporaryDir dir;
  const QString program = dir.path() + "/zt-fixture-app";
  ASSERT_TRUE(QFile::copy("/bin/sleep", program));
  const QString entry =
      write(dir.path() + "/fixture.desktop",
            ("[Desktop Entry]\nType=Application\nExec=\"" + program + "\" 30\n").toUtf8());
  const RunningCheck check = desktopRunningCheck(std::make_shared<ProcessProgramRunner>(5000));
  EXPECT_EQ(answerOf(check(entry)), false);
  QProcess process;
  process.start(program, {"30"});
  ASSERT_TRUE(process.waitForStarted());
  EXPECT_EQ(answerOf(check(entry)), true);
  process.kill();
  process.waitForFinished();
  EXPECT_EQ(answerOf(check(entry)), false);
}

// Answers every plan at once from `plans`; an application not in it has none.
class PlanCore final : public testing::FakeAppsCore {
 public:
  QFuture<std::optional<QString>> linuxUninstallPlan(const QString& appPath) override {
    return readyFuture(plans.contains(appPath) ? std::optional(plans.value(appPath))
                                               : std::nullopt);
  }
  QHash<QString, QString> plans;
};

class InstalledFilesTest : public ::testing::Test {
 protected:
  QList<FileEntry> filesOf(const QString& appPath) {
    const std::optional<InstalledFiles> found = answerOf(service.locate(appPath));
    EXPECT_TRUE(found && found->folder.isEmpty());
    return found ? found->files : QList<FileEntry>{};
  }
  QString folderOf(const QString& appPath) {
    const std::optional<InstalledFiles> found = answerOf(service.locate(appPath));
    return found ? found->folder : QString();
  }

  QTemporaryDir root;
  PlanCore core;
  std::shared_ptr<FakeProgramRunner> runner = std::make_shared<FakeProgramRunner>();
  InstalledFilesService service{core, runner, root.path() + "/snap"};
};

TEST_F(InstalledFilesTest, APackagesFilesComeFromItsToolWithTheirSizes) {
  const QString r = root.path();
  write(r + "/usr/bin/gallery", QByteArray(4096, 'b'));
  write(r + "/usr/share/applications/gallery.desktop", "[Desktop Entry]\n");
  QFile::link(r + "/usr/bin/gallery", r + "/usr/bin/gallery-viewer");
  QDir().mkpath(r + "/usr/share/doc/image-gallery");
  const QString entry = r + "/usr/share/applications/gallery.desktop";
  core.plans.insert(entry,
                    "deb:image-gallery:amd64\npkexec /usr/bin/apt-get remove --yes -- "
                    "image-gallery:amd64");
  // dpkg-query -L as it answers: folders, a diversion note and a file gone since.
  runner->answers.insert("dpkg-query -L -- image-gallery:amd64",
                         "/.\n" + r + "/usr\n" + r + "/usr/bin\n" + r + "/usr/bin/gallery\n" + r +
                             "/usr/bin/gallery-viewer\n" + r + "/usr/share/doc/image-gallery\n" +
                             r + "/usr/share/applications/gallery.desktop\n" +
                             "diverted by other to: " + r + "/usr/bin/gallery.real\n" + r +
                             "/usr/share/man/man1/gallery.1.gz\n");
  const QList<FileEntry> files = filesOf(entry);
  ASSERT_EQ(files.size(), 3);
  EXPECT_EQ(files[0], (FileEntry{r + "/usr/bin/gallery", r + "/usr/bin/gallery", false, 4096}));
  EXPECT_EQ(files[1].path, r + "/usr/bin/gallery-viewer");
  EXPECT_EQ(files[1].size, 4096) << "a link shows what it points at";
  EXPECT_EQ(files[2].path, entry);
  EXPECT_EQ(packagePaths("/usr/bin/a\n(contains no files)\n/usr/lib/b/\n"),
            (QStringList{"/usr/bin/a", "/usr/lib/b/"}));
}

TEST_F(InstalledFilesTest, EachKindNamesItsFilesOrItsFolder) {
  const QString r = root.path();
  const QString image = write(r + "/home/Apps/Sketch.AppImage", QByteArray(3000, 'a'));
  const QString launcher = write(r + "/home/apps/sketch.desktop", "[Desktop Entry]\n");
  core.plans.insert(launcher, "appimage:" + image);
  core.plans.insert("/paint.desktop", "flatpak:org.example.Paint\nflatpak uninstall ...");
  core.plans.insert("/chat.desktop", "snap:chat-app\npkexec /usr/bin/snap remove -- chat-app");
  core.plans.insert("/editor.desktop", "pacman:example-editor\n...");
  runner->answers.insert("flatpak info --show-location -- org.example.Paint",
                         "/var/lib/flatpak/app/org.example.Paint/x86_64/stable/abc123\n");

  const QList<FileEntry> appImage = filesOf(launcher);
  ASSERT_EQ(appImage.size(), 2);
  EXPECT_EQ(appImage[0].size, 3000);
  EXPECT_EQ(folderOf("/paint.desktop"),
            "/var/lib/flatpak/app/org.example.Paint/x86_64/stable/abc123");
  EXPECT_EQ(folderOf("/chat.desktop"), r + "/snap/chat-app/current");
  // pacman could not list it, and nothing tells what installed the last one.
  for (const QString& path : {QStringLiteral("/editor.desktop"), QStringLiteral("/own.desktop")}) {
    EXPECT_FALSE(answerOf(service.locate(path)).has_value()) << path.toStdString();
  }
  EXPECT_TRUE(runner->calls.contains("pacman -Qlq -- example-editor"));
}

}  // namespace
}  // namespace zt::app::apps
