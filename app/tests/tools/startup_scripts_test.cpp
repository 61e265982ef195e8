// The startup scripts: reading launchd property lists through defaults and plutil, the
// Linux autostart entries and systemd user units, the filters and the switches.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/shell/services/tarvo_platform.h"
#include "features/tools/models/startup_script.h"
#include "features/tools/presenters/startup_scripts_presenter.h"
#include "features/tools/state/startup_scripts_notifier.h"
#include "program_outcomes.h"
#include "support/qt_app.h"
#include "support/view_driver.h"
#include "tools_fakes.h"

namespace zt::app::tools {
namespace {

const char kDefaults[] =
    "{\n"
    "    KeepAlive =     {\n        SuccessfulExit = 0;\n    };\n"
    "    Label = \"com.vendor.updater\";\n"
    "    ProgramArguments =     (\n"
    "        \"/Applications/Vendor Updater.app/Contents/MacOS/updater\",\n"
    "        \"--check\",\n"
    "        daily,\n"
    "        -\n"
    "    );\n"
    "    RunAtLoad = 1;\n"
    "    Disabled = 1;\n"
    "    StartInterval = 3600;\n"
    "}\n";

using testing::exited;

// Answers each call, program and arguments joined by "|", with its recorded outcome; a
// call without one did not start.
class ScriptedRunner final : public ProgramRunner {
 public:
  QFuture<std::optional<QString>> run(const QString&, const QStringList&) override {
    return QtFuture::makeReadyFuture(std::optional<QString>());
  }
  QFuture<ProgramOutcome> execute(const QString& program, const QStringList& arguments,
                                  int) override {
    const QString call = (QStringList{program} + arguments).join(QLatin1Char('|'));
    calls << call;
    return QtFuture::makeReadyFuture(outcomes.value(call));
  }
  QMap<QString, ProgramOutcome> outcomes;
  QStringList calls;
};

void writeFile(const QString& path, const QByteArray& content) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(content);
}

TEST(StartupParsing, DefaultsOutputGivesTheJob) {
  const std::optional<StartupScript> script = scriptFromDefaults(
      QString::fromLatin1(kDefaults), QStringLiteral("/p.plist"), ScriptSource::userAgent);
  ASSERT_TRUE(script.has_value());
  EXPECT_EQ(script->label, QStringLiteral("com.vendor.updater"));
  EXPECT_EQ(script->programArguments,
            (QStringList{QStringLiteral("/Applications/Vendor Updater.app/Contents/MacOS/updater"),
                         QStringLiteral("--check"), QStringLiteral("daily")}));
  EXPECT_TRUE(script->runAtLoad);
  EXPECT_FALSE(script->keepAlive);  // a dictionary
  EXPECT_TRUE(script->disabled);
  EXPECT_EQ(script->startInterval, 3600);
  EXPECT_FALSE(script->hasCalendarInterval);
  EXPECT_FALSE(script->isApple());
  EXPECT_TRUE(script->canToggle());

  const QString programOnly = QStringLiteral(
      "{\n Label = com.apple.thing;\n Program = \"/usr/libexec/thing\";\n KeepAlive = true;\n"
      " Comment = \"see StartCalendarInterval\";\n}");
  const std::optional<StartupScript> apple =
      scriptFromDefaults(programOnly, QStringLiteral("/a.plist"), ScriptSource::userAgent);
  EXPECT_EQ(apple->programArguments, QStringList{QStringLiteral("/usr/libexec/thing")});
  EXPECT_TRUE(apple->keepAlive);
  EXPECT_TRUE(apple->hasCalendarInterval);
  EXPECT_TRUE(apple->isApple());
  EXPECT_FALSE(apple->canToggle());

  EXPECT_EQ(
      defaultsProgramArguments(QStringLiteral("ProgramArguments = (\n /bin/echo,\n x)\n y);")),
      QStringList{QStringLiteral("/bin/echo")});
  EXPECT_FALSE(scriptFromDefaults(QStringLiteral("{ Program = x; }"), {}, ScriptSource::userAgent)
                   .has_value());
}

TEST(StartupParsing, PreviewsAndIntervals) {
  QString thirty;
  for (int i = 0; i < 30; ++i) thirty += QStringLiteral("line\n");
  const FilePreview preview = filePreview(thirty);
  EXPECT_EQ(preview.moreLines, 1);
  EXPECT_EQ(preview.text.count(QLatin1Char('\n')), 29);
  EXPECT_EQ(filePreview(QStringLiteral("a\nb")).moreLines, 0);

  const QList<std::pair<qint64, const char*>> intervals{
      {59, "59s"}, {60, "1m"}, {3599, "59m"}, {86399, "23h"}, {86400, "1d"}};
  for (const auto& [seconds, text] : intervals) {
    EXPECT_EQ(formatScriptInterval(seconds), QLatin1String(text));
  }
}

TEST(StartupParsing, CoreItemsBecomeLinuxJobs) {
  struct Case {
    StartupItemData item;
    QString label;
    ScriptSource source;
    QStringList command;
    bool disabled;
  };
  const QList<Case> cases{
      {{"tracker.desktop", "Tracker", "/etc/xdg/autostart/tracker.desktop", 2, true, 1,
        "Runs: tracker-miner | Runs at login", false},
       QStringLiteral("Tracker"),
       ScriptSource::linuxAutostart,
       {QStringLiteral("tracker-miner")},
       false},
      {{"notes.desktop", "Notes", "/home/a/.config/autostart/notes.desktop", 1, false, 1,
        "Runs at login", false},
       QStringLiteral("Notes"),
       ScriptSource::linuxAutostart,
       {},
       true},
      {{"pipewire.service", "PipeWire Multimedia Service", "/usr/lib/systemd/user/pipewire.service",
        3, true, 1, "Runs: pipewire | Runs at login", false},
       QStringLiteral("pipewire.service"),
       ScriptSource::linuxSystemdUser,
       {QStringLiteral("pipewire")},
       false},
  };
  for (const Case& c : cases) {
    const StartupScript script = scriptFromStartupItem(c.item);
    EXPECT_EQ(script.label, c.label);
    EXPECT_EQ(script.path, c.item.path());
    EXPECT_EQ(script.source, c.source);
    EXPECT_EQ(script.programArguments, c.command);
    EXPECT_EQ(script.disabled, c.disabled);
    EXPECT_TRUE(script.canToggle());
  }
}

class StartupScripts : public ::testing::Test {
 protected:
  void SetUp() override {
    zt::test::ensureQtApp();
    runner = std::make_shared<ScriptedRunner>();
    places.userAgents = folder.filePath(QStringLiteral("home/Library/LaunchAgents"));
    places.systemAgents = folder.filePath(QStringLiteral("Library/LaunchAgents"));
    places.systemDaemons = folder.filePath(QStringLiteral("Library/LaunchDaemons"));
  }
  void agent(const QString& path, const QString& defaults) {
    writeFile(path, "<plist/>");
    runner->outcomes.insert(QStringLiteral("defaults|read|") + path, exited(0, defaults));
  }
  QTemporaryDir folder;
  std::shared_ptr<ScriptedRunner> runner;
  std::shared_ptr<testing::FakeToolsCore> core = std::make_shared<testing::FakeToolsCore>();
  StartupPlaces places;
};

TEST_F(StartupScripts, MacScanReadsEachPlistAndSwitchesOnlyTheUsersOwnAgents) {
  const QString user = places.userAgents + QStringLiteral("/com.vendor.updater.plist");
  agent(user, QString::fromLatin1(kDefaults));
  runner->outcomes.insert(
      QStringLiteral("plutil|-convert|xml1|-o|-|") + user,
      exited(0, QStringLiteral("<?xml version=\"1.0\"?>\n<plist>\n</plist>\n")));
  agent(places.userAgents + QStringLiteral("/com.apple.helper.plist"),
        QStringLiteral("{ Label = com.apple.helper; }"));
  writeFile(places.userAgents + QStringLiteral("/Upper.PLIST"), "<plist/>");
  agent(places.userAgents + QStringLiteral("/no-label.plist"), QStringLiteral("{ Program = x; }"));
  const QString system = places.systemAgents + QStringLiteral("/org.example.Agent.plist");
  agent(system, QStringLiteral("{ Label = org.example.Agent; RunAtLoad = true; }"));
  QFile::link(system, places.userAgents + QStringLiteral("/linked.plist"));
  runner->outcomes.insert(
      QStringLiteral("defaults|read|") + places.userAgents + QStringLiteral("/linked.plist"),
      exited(0, QStringLiteral("{ Label = Linked.Agent; }")));

  StartupScriptsNotifier notifier(runner, core, TarvoPlatform::macOS, places);
  notifier.scan();
  zt::test::pump(4);
  const StartupScriptsState& state = notifier.state();
  EXPECT_FALSE(state.isLoading);
  QStringList labels;
  for (const StartupScript& script : state.scripts) labels << script.label;
  EXPECT_EQ(labels,
            (QStringList{QStringLiteral("com.apple.helper"), QStringLiteral("com.vendor.updater"),
                         QStringLiteral("Linked.Agent"), QStringLiteral("org.example.Agent")}));
  EXPECT_EQ(state.scripts.at(1).plistPreview,
            QStringLiteral("<?xml version=\"1.0\"?>\n<plist>\n</plist>\n"));
  EXPECT_FALSE(state.scripts.at(0).plistPreview.has_value());
  EXPECT_EQ(state.countOf(ScriptSource::userAgent), 3);
  EXPECT_FALSE(runner->calls.contains(QStringLiteral("defaults|read|") + places.userAgents +
                                      QStringLiteral("/Upper.PLIST")));

  runner->calls.clear();
  notifier.toggleScript(0);  // Apple's own
  notifier.toggleScript(3);  // a system agent
  notifier.toggleScript(9);
  zt::test::pump(2);
  EXPECT_TRUE(runner->calls.isEmpty());

  runner->outcomes.insert(QStringLiteral("launchctl|load|") + user, exited(0, {}));
  notifier.toggleScript(1);
  zt::test::pump(2);
  EXPECT_EQ(runner->calls, QStringList{QStringLiteral("launchctl|load|") + user});
  EXPECT_FALSE(notifier.state().scripts.at(1).disabled);

  runner->outcomes.insert(QStringLiteral("launchctl|unload|") + user,
                          exited(5, {}, QStringLiteral("Unload failed: 5: Input/output error\n")));
  notifier.setSearchQuery(QStringLiteral("VENDOR"));
  notifier.toggleScript(0);
  zt::test::pump(2);
  EXPECT_FALSE(notifier.state().scripts.at(1).disabled);
  EXPECT_EQ(notifier.state().errorText(testing::RecordingDesktop::english()),
            QStringLiteral("Failed to toggle com.vendor.updater: Unload failed: 5: Input/output "
                           "error"));
}

TEST_F(StartupScripts, LinuxListsTheCoresItemsAndSwitchesThemThroughTheCore) {
  const QString entry = folder.filePath(QStringLiteral("etc/xdg/autostart/tracker.desktop"));
  writeFile(entry, "[Desktop Entry]\nName=Tracker\nExec=/usr/libexec/tracker-miner\n");
  core->startupItems = {
      {"tracker.desktop", "Tracker", entry, 2, true, 1, "Runs: tracker-miner | Runs at login",
       false},
      {"shadowed.desktop", "User copy", folder.filePath(QStringLiteral("missing.desktop")), 1,
       false, 1, "Runs at login", false},
      {"syncthing.service", "Syncthing", "syncthing.service", 3, true, 1,
       "Runs: syncthing | Runs at login", false},
      {"orphan.service", "orphan.service", "orphan.service", 3, false, 1, "Runs at login", false}};
  StartupScriptsNotifier notifier(runner, core, TarvoPlatform::linux, places);
  notifier.scan();
  zt::test::pump(3);
  const QList<StartupScript>& scripts = notifier.state().scripts;
  ASSERT_EQ(scripts.size(), 4);
  EXPECT_EQ(scripts.at(0).label, QStringLiteral("Tracker"));
  EXPECT_EQ(scripts.at(0).plistPreview,
            QStringLiteral("[Desktop Entry]\nName=Tracker\nExec=/usr/libexec/tracker-miner\n"));
  EXPECT_EQ(scripts.at(1).label, QStringLiteral("User copy"));
  EXPECT_TRUE(scripts.at(1).disabled);
  EXPECT_FALSE(scripts.at(1).plistPreview.has_value());
  EXPECT_EQ(scripts.at(2).label, QStringLiteral("orphan.service"));
  EXPECT_EQ(scripts.at(3).command(), QStringLiteral("syncthing"));
  EXPECT_TRUE(runner->calls.isEmpty());
  const auto filters = notifier.state().availableFilters(TarvoPlatform::linux);
  EXPECT_EQ(filters, (QList<std::pair<int, ScriptFilterSource>>{{2, ScriptFilterSource::autostart},
                                                                {2, ScriptFilterSource::systemd}}));

  notifier.toggleScript(0);
  zt::test::pump(2);
  EXPECT_EQ(core->switches, (QList<std::pair<QString, bool>>{{entry, false}}));
  EXPECT_TRUE(notifier.state().scripts.at(0).disabled);

  notifier.setFilterSource(ScriptFilterSource::systemd);
  core->switchAnswer = false;
  notifier.toggleScript(0);
  zt::test::pump(2);
  EXPECT_EQ(core->switches.last(), std::make_pair(QStringLiteral("orphan.service"), true));
  EXPECT_TRUE(notifier.state().scripts.at(2).disabled);
  EXPECT_EQ(notifier.state().errorText(testing::RecordingDesktop::english()),
            QStringLiteral("Failed to toggle orphan.service: Unknown error"));
}

TEST_F(StartupScripts, TheViewGroupsBySourceAndWordsTheStates) {
  StartupScriptsState state;
  const AppLocalizations& l10n = testing::RecordingDesktop::english();
  StartupScriptsToolView view =
      startupScriptsToolView(state, TarvoPlatform::macOS, l10n, QStringLiteral("Dismiss"));
  EXPECT_EQ(view.body, QStringLiteral("empty"));
  EXPECT_EQ(view.emptyText, QStringLiteral("No startup scripts found"));
  QStringList chips;
  for (const ToolFilterChip& chip : view.chips) chips << chip.label;
  EXPECT_EQ(chips, (QStringList{QStringLiteral("All 0"), QStringLiteral("User 0"),
                                QStringLiteral("System 0"), QStringLiteral("Daemons 0")}));

  StartupScript user;
  user.label = QStringLiteral("com.vendor.a");
  user.startInterval = 1;
  user.programArguments = {QStringLiteral("/bin/a"), QStringLiteral("-x")};
  user.plistPreview = QStringLiteral("<plist/>");
  user.previewMoreLines = 1;
  StartupScript daemon;
  daemon.label = QStringLiteral("org.example.d");
  daemon.source = ScriptSource::systemDaemon;
  daemon.hasCalendarInterval = true;
  daemon.disabled = true;
  state.scripts = {user, daemon};
  view = startupScriptsToolView(state, TarvoPlatform::macOS, l10n, QStringLiteral("Dismiss"));
  ASSERT_EQ(view.items.size(), 4);
  EXPECT_TRUE(view.items.at(0).header);
  EXPECT_EQ(view.items.at(0).sourceLabel, QStringLiteral("User Agents"));
  EXPECT_EQ(view.items.at(1).position, 0);
  EXPECT_EQ(view.items.at(1).interval, QStringLiteral("1s"));
  EXPECT_EQ(view.items.at(1).arguments,
            (QStringList{QStringLiteral("[0] /bin/a"), QStringLiteral("[1] -x")}));
  EXPECT_EQ(view.items.at(1).preview, QStringLiteral("<plist/>\n... (1 more line)"));
  EXPECT_TRUE(view.items.at(1).switchable);
  EXPECT_EQ(view.items.at(1).details.at(5).value, QStringLiteral("1 second (1s)"));
  EXPECT_EQ(view.items.at(2).location, QStringLiteral("/Library/LaunchDaemons"));
  EXPECT_EQ(view.items.at(3).position, 1);
  EXPECT_EQ(view.items.at(3).badges,
            (QStringList{QStringLiteral("Scheduled"), QStringLiteral("Disabled")}));
  EXPECT_FALSE(view.items.at(3).switchable);

  state.filterSource = ScriptFilterSource::systemAgent;
  view = startupScriptsToolView(state, TarvoPlatform::macOS, l10n, QStringLiteral("Dismiss"));
  EXPECT_EQ(view.emptyText, QStringLiteral("No matching scripts found"));
  state.filterSource = ScriptFilterSource::all;
  state.error = QString();
  state.errorKind = StartupErrorKind::scan;
  view = startupScriptsToolView(state, TarvoPlatform::macOS, l10n, QStringLiteral("Dismiss"));
  EXPECT_EQ(view.errorText, QStringLiteral("Failed to scan startup scripts: Unknown error"));
  EXPECT_EQ(view.body, QStringLiteral("list"));
  state.scripts.clear();
  EXPECT_EQ(
      startupScriptsToolView(state, TarvoPlatform::macOS, l10n, QStringLiteral("Dismiss")).body,
      QStringLiteral("error"));
  state.errorKind = StartupErrorKind::toggle;
  state.error = QStringLiteral("boom");
  EXPECT_EQ(state.errorText(l10n), QStringLiteral("Failed to toggle : boom"));
}

// A Linux entry is a desktop file or a unit, not a property list: its path and preview are
// named as such; launchd's own words stay with launchd's scripts.
TEST_F(StartupScripts, TheDetailsNameTheFileAsItsPlatformKeepsIt) {
  const AppLocalizations& l10n = testing::RecordingDesktop::english();
  StartupScriptsState state;
  StartupScript entry;
  entry.label = QStringLiteral("sync");
  entry.path = QStringLiteral("/home/ada/.config/autostart/sync.desktop");
  entry.source = ScriptSource::linuxAutostart;
  StartupScript agent;
  agent.label = QStringLiteral("com.vendor.a");
  agent.path = QStringLiteral("/Library/LaunchAgents/com.vendor.a.plist");
  agent.source = ScriptSource::systemAgent;
  const struct {
    TarvoPlatform platform;
    StartupScript script;
    const char* pathLabel;
    const char* previewHeading;
  } cases[] = {{TarvoPlatform::linux, entry, "Path", "File Preview"},
               {TarvoPlatform::macOS, agent, "Plist Path", "Plist Preview"}};
  for (const auto& c : cases) {
    state.scripts = {c.script};
    const StartupScriptsToolView view =
        startupScriptsToolView(state, c.platform, l10n, QStringLiteral("Dismiss"));
    ASSERT_EQ(view.items.size(), 2);
    EXPECT_EQ(view.items.at(1).details.at(1).label, QString::fromLatin1(c.pathLabel));
    EXPECT_EQ(view.items.at(1).details.at(1).value, c.script.path);
    EXPECT_EQ(view.previewHeading, QString::fromLatin1(c.previewHeading));
  }
}

TEST(StartupPlacesOfThisUser, WithoutHomeTheUserAgentsAreTheSystemsFolder) {
  const QByteArray home = qgetenv("HOME");
  qunsetenv("HOME");
  EXPECT_EQ(userStartupPlaces().userAgents, QStringLiteral("/Library/LaunchAgents"));
  qputenv("HOME", home);
  EXPECT_EQ(userStartupPlaces().userAgents,
            QString::fromLocal8Bit(home) + QStringLiteral("/Library/LaunchAgents"));
}

}  // namespace
}  // namespace zt::app::tools
