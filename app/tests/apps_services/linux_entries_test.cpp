// What the page reads of Linux desktop entries: the icon through a fixture icon theme, the
// running check's pattern and a real running process, and the installed files of a package,
// a Flatpak, a snap and an AppImage from recorded tool output.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "apps_services/fake_runner.h"
#include "apps_services/written_file.h"
#include "apps_state/fakes.h"
#include "features/apps/models/desktop_entry_fields.h"
#include "features/apps/services/app_icon_service.h"
#include "features/apps/services/app_launcher.h"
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
  EXPECT_EQ(fields, (DesktopEntryFields{"Tool", "tool icon",
                                        "env LANG=C BAMF=1 \"/opt/My App/bin/tool\" --start %U",
                                        "/opt/My App/bin/tool", "org.example.Tool", "tool_beta"}));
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

// What the pattern lets stand before the program: a shell or an interpreter and its options.
const QString kRunner = QStringLiteral(
    "(([^ ]*/)?(sh|bash|dash|zsh|ksh|mksh|fish|(python|perl|ruby|lua|php|tclsh|pypy)[0-9.]*|"
    "node|nodejs|gjs|wish|java|mono|Rscript|luajit)( -[^ ]*)* )?");

struct PatternCase {
  const char* label;
  QByteArray entry;
  QString pattern;
};

TEST(LinuxRunningCheck, TheEntrysProgramIsLookedForByItsName) {
  QTemporaryDir dir;
  const QString image = write(dir.path() + "/Apps/Sketch (2).AppImage", "image");
  const QList<PatternCase> cases{
      {"a program in the path", "Exec=gedit %U\n", "^" + kRunner + "([^ ]*/)?gedit( |$)"},
      {"a quoted path with env", "Exec=env A=1 \"/opt/My App/c++\" --x\n",
       "^" + kRunner + "([^ ]*/)?c\\+\\+( |$)"},
      {"a bare shell", "Exec=sh -c\n", ""},
      {"an interpreter's module", "Exec=python3 -m tool\n", ""},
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

// The pattern against process lists as pgrep reads them (each command line's words joined by
// spaces): the program itself is found whether it runs directly, as a shell's or an
// interpreter's script, inside "sh -c" or behind env; a shell or an interpreter that runs
// something else is not it.
TEST(LinuxRunningCheck, TheProgramItselfIsFoundInRecordedProcessLists) {
  QTemporaryDir dir;
  const QString sketch = dir.path() + "/Sketch.AppImage";
  const struct {
    const char* label;
    QString exec;
    QStringList running;  // the command lines of the recorded process list that are the app's
  } cases[] = {
      {"a compiled program", "gedit %U", {"/usr/bin/gedit --gapplication-service", "gedit"}},
      {"a shell script", "/opt/app/bin/app", {"/bin/sh /opt/app/bin/app --start"}},
      {"a python script", "tool %f", {"/usr/bin/python3 -s /usr/bin/tool", "python3 tool"}},
      {"a python script named in Exec",
       "/usr/bin/python3 /usr/share/tool/tool.py",
       {"python3 /usr/share/tool/tool.py"}},
      {"the program inside sh -c",
       "sh -c \"cd /opt/app && exec ./app --x\"",
       {"./app --x", "/opt/app/app"}},
      {"behind env", "env GDK_BACKEND=x11 /opt/app/bin/app %U", {"/opt/app/bin/app"}},
      {"an AppImage's launcher", "\"" + sketch + "\" %U", {sketch}},
  };
  // Running all the while: shells, interpreters and programs that are none of the above.
  const QStringList others{"/bin/bash",
                           "bash --login",
                           "sh -c /usr/lib/other/helper",
                           "/usr/bin/python3 /usr/bin/other-tool",
                           "/usr/bin/python3 -m http.server",
                           "/usr/lib/gedit-helper",
                           "/usr/bin/apps --start",
                           "vim /opt/app/bin/app"};
  for (const auto& c : cases) {
    const QString path =
        write(dir.path() + "/entry.desktop",
              ("[Desktop Entry]\nType=Application\nExec=" + c.exec + "\n").toUtf8());
    const QRegularExpression pattern(linuxProcessPattern(path, readDesktopEntryFields(path)));
    ASSERT_TRUE(pattern.isValid()) << c.label;
    for (const QString& line : c.running) {
      EXPECT_TRUE(pattern.match(line).hasMatch()) << c.label << ": " << line.toStdString();
    }
    for (const QString& line : others) {
      EXPECT_FALSE(pattern.match(line).hasMatch()) << c.label << ": " << line.toStdString();
    }
  }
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

// The Exec line as the Desktop Entry rules have it started: file codes left out (no file is
// opened), the icon, name and entry codes filled in, quotes and escapes resolved.
TEST(LaunchCommand, TheExecLineIsExpandedAsTheDesktopEntryRulesSay) {
  const QString path = "/usr/share/applications/viewer.desktop";
  const struct {
    const char* label;
    QByteArray entry;
    std::optional<QStringList> command;
  } cases[] = {
      {"a file list", "Exec=viewer %F\n", QStringList{"viewer"}},
      {"a URL", "Exec=/usr/bin/viewer --new-window %U\n",
       QStringList{"/usr/bin/viewer", "--new-window"}},
      {"a quoted program and argument",
       "Exec=\"/opt/My Apps/viewer\" \"--title=A \\\\\"big\\\\\" one\" %f\n",
       QStringList{"/opt/My Apps/viewer", "--title=A \"big\" one"}},
      {"icon, name and entry", "Name=Image Viewer\nIcon=viewer\nExec=viewer %i --class %c -x %k\n",
       QStringList{"viewer", "--icon", "viewer", "--class", "Image Viewer", "-x", path}},
      {"no icon for %i", "Exec=viewer %i\n", QStringList{"viewer"}},
      {"a literal percent", "Exec=viewer --zoom=100%% %u\n", QStringList{"viewer", "--zoom=100%"}},
      {"a value's escapes", "Exec=viewer\\s--fast\n", QStringList{"viewer", "--fast"}},
      {"only a field code", "Exec=%U\n", std::nullopt},
      {"no Exec", "Name=Odd\n", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(launchCommand(path, parseDesktopEntryFields("[Desktop Entry]\n" + c.entry)),
              c.command)
        << c.label;
  }
}

// "Open" hands the entry to gio, then gtk-launch, then runs its Exec line itself; an AppImage
// runs itself. Nothing started answers false, which the page reports.
TEST(AppLaunch, TheDesktopsToolsComeFirstThenTheExecLine) {
  QTemporaryDir dir;
  const QString entry = write(dir.path() + "/viewer.desktop",
                              "[Desktop Entry]\nType=Application\nExec=viewer --new %U\n");
  const QString image = write(dir.path() + "/Sketch.AppImage", "image");
  const auto runner = std::make_shared<FakeProgramRunner>();
  QStringList started;
  bool starts = true;
  DesktopAppLauncher launcher(runner, [&](const QString& program, const QStringList& arguments) {
    started << (QStringList{program} + arguments).join(u' ');
    return starts;
  });
  const QString gio = "gio launch " + entry;

  runner->succeeding = {"gio"};
  EXPECT_TRUE(answerOf(launcher.launch(entry)));
  EXPECT_EQ(runner->calls, QStringList{gio});
  EXPECT_TRUE(started.isEmpty());

  runner->succeeding = {"gtk-launch"};
  runner->calls.clear();
  EXPECT_TRUE(answerOf(launcher.launch(entry)));
  EXPECT_EQ(runner->calls, (QStringList{gio, "gtk-launch viewer"}));
  EXPECT_TRUE(started.isEmpty());

  runner->succeeding.clear();
  EXPECT_TRUE(answerOf(launcher.launch(entry)));
  EXPECT_EQ(started, QStringList{"viewer --new"});

  starts = false;
  EXPECT_FALSE(answerOf(launcher.launch(entry))) << "the program could not be started";
  started.clear();
  starts = true;
  EXPECT_TRUE(answerOf(launcher.launch(image)));
  EXPECT_EQ(started, QStringList{image});
  EXPECT_FALSE(answerOf(launcher.launch(dir.path() + "/gone.desktop")));
  EXPECT_FALSE(answerOf(launcher.launch(write(dir.path() + "/odd.desktop", "[Desktop Entry]\n"))));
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
