// The texts and small rules of the applications page: sources, publishers, initials,
// leftover categories and paths, startup descriptions and the Linux removal plan.

#include <gtest/gtest.h>

#include <tuple>

#include "features/apps/models/app_labels.h"
#include "features/apps/models/leftover_categories.h"
#include "features/apps/models/linux_plan.h"
#include "features/apps/models/startup_texts.h"
#include "features/apps/models/uninstall_lines.h"
#include "l10n/app_localizations.h"

namespace zt::app::apps {
namespace {

const AppLocalizations& en() {
  static const std::unique_ptr<AppLocalizations> catalogue = lookupAppLocalizations("en");
  return *catalogue;
}
const AppLocalizations& de() {
  static const std::unique_ptr<AppLocalizations> catalogue = lookupAppLocalizations("de");
  return *catalogue;
}

InstalledAppData appWith(const QString& bundleId, const QString& publisher) {
  return InstalledAppData(QStringLiteral("Tool"), bundleId,
                          QStringLiteral("/Applications/Tool.app"), QString(), 0, std::nullopt, 2,
                          publisher);
}

TEST(AppLabels, SourceCodesAndUnknownCodes) {
  const QList<QPair<int, QString>> cases{
      {0, "App Store"},      {1, "Homebrew"}, {2, "Direct"},  {3, "Microsoft Store"}, {4, "MSIX"},
      {5, "System package"}, {6, "Snap"},     {7, "Flatpak"}, {9, "Direct"}};
  for (const auto& [code, label] : cases) {
    EXPECT_EQ(appSourceLabel(static_cast<quint8>(code), en()), label) << code;
  }
}

TEST(AppLabels, Publisher) {
  struct Case {
    QString bundleId, publisher;
    std::optional<QString> expected;
  };
  const QList<Case> cases{
      {"com.example.Tool", "  Maker Ltd ", QString("Maker Ltd")},
      {"com.example.Tool", "   ", QString("Example")},
      {"com.example", "", std::nullopt},
      {"com. .Tool", "", std::nullopt},
      {"org.lower.app.extra", "", QString("Lower")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(appPublisher(appWith(c.bundleId, c.publisher)), c.expected)
        << c.bundleId.toStdString();
  }
}

TEST(AppLabels, Initials) {
  const QList<QPair<QString, QString>> cases{{"Visual Studio Code", "VS"},
                                             {"my_tool", "MT"},
                                             {"Xcode", "XC"},
                                             {"x", "X"},
                                             {"", ""},
                                             {"-tool", "-T"},
                                             {"  spaced  name ", "SN"}};
  for (const auto& [name, initials] : cases)
    EXPECT_EQ(initialsOf(name), initials) << name.toStdString();
}

TEST(AppLabels, SizesPastTheSignedRangeAreHeld) {
  EXPECT_EQ(cappedSize(std::numeric_limits<quint64>::max()), std::numeric_limits<qint64>::max());
  const QList<LeftoverFileData> huge{
      LeftoverFileData("/a", std::numeric_limits<quint64>::max(), "cache", 0, std::nullopt),
      LeftoverFileData("/b", 10, "cache", 0, std::nullopt)};
  EXPECT_EQ(totalSize(huge), std::numeric_limits<qint64>::max());
}

TEST(LeftoverCategories, GroupOrders) {
  const QList<LeftoverFileData> leftovers{LeftoverFileData("/1", 1, "logs", 0, std::nullopt),
                                          LeftoverFileData("/2", 2, "cache", 0, std::nullopt),
                                          LeftoverFileData("/3", 3, "logs", 1, std::nullopt),
                                          LeftoverFileData("/4", 4, "appSupport", 0, std::nullopt)};
  const QList<LeftoverGroup> first = groupByFirstAppearance(leftovers);
  ASSERT_EQ(first.size(), 3);
  EXPECT_EQ(first.at(0).category, "logs");
  EXPECT_EQ(first.at(0).leftovers.size(), 2);
  EXPECT_EQ(first.at(0).size(), 4);
  const QList<LeftoverGroup> byCode = groupByCategoryCode(leftovers);
  EXPECT_EQ(byCode.at(0).category, "appSupport");
  EXPECT_EQ(byCode.at(1).category, "cache");
  EXPECT_EQ(byCode.at(2).category, "logs");
}

TEST(LeftoverCategories, Labels) {
  EXPECT_EQ(sheetCategoryLabel("cache", en()), "Caches");
  EXPECT_EQ(sheetCategoryLabel("launchAgent", de()), "Launch Agents");
  EXPECT_EQ(sheetCategoryLabel("widgets", en()), "widgets");
  EXPECT_EQ(dialogCategoryLabel("crashReports", en()), "Crash Reports");
  EXPECT_EQ(dialogCategoryLabel("widgets", en()), "Widgets");
  EXPECT_EQ(sheetCategoryLabel("autostart", en()), "Autostart Entries");
  EXPECT_EQ(dialogCategoryLabel("autostart", en()), "Autostart Entries");
  EXPECT_EQ(dialogCategoryLabel("", en()), "");
}

TEST(LeftoverCategories, ShownPaths) {
  const QString home = "/Users/ann";
  EXPECT_EQ(sheetPath("/Users/ann/Library/Caches/tool", home), "~/Library/Caches/tool");
  EXPECT_EQ(sheetPath("/Library/Caches/tool", home), "~/Library/Caches/tool");
  EXPECT_EQ(sheetPath("/opt/tool/data", home), "/opt/tool/data");
  EXPECT_EQ(sheetPath("/opt/tool/data", ""), "/opt/tool/data");
  EXPECT_EQ(dialogPath("/Users/bob/Library/Logs/tool"), "~/Library/Logs/tool");
  EXPECT_EQ(dialogPath("/Library/Logs/tool"), "/Library/Logs/tool");
  EXPECT_EQ(dialogPath("/home/bob/.config/tool"), "~/.config/tool");
  EXPECT_EQ(dialogPath("/homework/bob/tool"), "/homework/bob/tool");
}

TEST(StartupTexts, Descriptions) {
  const QList<QPair<QString, QString>> cases{
      {"Runs at login | Every 3600s | Keep alive", "Runs at login | Every hour | Keep alive"},
      {"Every 90s", "Every 90 seconds"},
      {"Every 120s", "Every 2 minutes"},
      {"Every 60s", "Every minute"},
      {"Every 1s", "Every second"},
      {"Every 0s", "Every 0 seconds"},
      {"Every -5s", "Every -5 seconds"},
      {"Every 7200s", "Every 2 hours"},
      {"Every 90 s", "Every 90 s"},
      {"Every 1.5s", "Every 1.5s"},
      {"Every 99999999999999999999s", "Every 99999999999999999999s"},
      {"Launch agent", "Launch agent"},
      {"Launch agent | Keep alive", "Launch agent | Keep alive"},
      {"Registry startup: C:\\x.exe | Keep alive", "Registry startup: C:\\x.exe | Keep alive"},
      {"Runs: /usr/bin/tool", "Runs: /usr/bin/tool"},
      {"Something else", "Something else"},
  };
  for (const auto& [core, shown] : cases) {
    EXPECT_EQ(localizedStartupDescription(core, en()), shown) << core.toStdString();
  }
  EXPECT_EQ(localizedStartupDescription("Launch agent | Keep alive", de()),
            "Launch agent | Bleibt aktiv");
  EXPECT_EQ(localizedStartupDescription("Runs at login | Every 3600s", de()),
            "Startet bei der Anmeldung | Jede Stunde");
}

TEST(StartupTexts, KindsImpactsAndBundles) {
  const QList<std::tuple<int, const char*, const char*>> kinds{
      {0, "macos", "Login Item"}, {1, "macos", "User Agent"}, {2, "macos", "System Agent"},
      {3, "macos", "Daemon"},     {7, "macos", "Unknown"},    {0, "linux", "Login Item"},
      {1, "linux", "Autostart"},  {2, "linux", "Autostart"},  {3, "linux", "User Unit"},
      {7, "linux", "Unknown"},    {3, "windows", "Daemon"}};
  for (const auto& [kind, platform, label] : kinds) {
    EXPECT_EQ(startupKindLabel(kind, QString::fromLatin1(platform), en()), label)
        << kind << platform;
  }
  EXPECT_EQ(startupImpactLabel(0, en()), "Low");
  EXPECT_EQ(startupImpactLabel(1, en()), "Medium");
  EXPECT_EQ(startupImpactLabel(9, en()), "High");
  EXPECT_EQ(appBundleOf("/Applications/A.app/Contents/Helpers/B.app/Contents/MacOS/b"),
            "/Applications/A.app");
  EXPECT_EQ(appBundleOf("/usr/bin/tool"), "");
}

TEST(LinuxPlan, Texts) {
  EXPECT_EQ(linuxPlanText(false, QString("deb:editor"), en()), std::nullopt);
  EXPECT_EQ(linuxPlanText(true, std::nullopt, en()),
            "Tarvo cannot tell what installed this app, so it does not remove it. Use the tool "
            "that installed it.");
  EXPECT_EQ(linuxPlanText(true, QString("deb:editor"), en()),
            "Removes the package editor with apt");
  EXPECT_EQ(linuxPlanText(true, QString("flatpak:org.example.Editor"), en()),
            "Removes the Flatpak org.example.Editor");
  EXPECT_EQ(linuxPlanText(true, QString("appimage:/home/a/Apps/Editor.AppImage"), en()),
            "Moves the AppImage Editor.AppImage and its launcher to the Trash");
  EXPECT_EQ(linuxPlanText(true, QString("nix:a:b"), en()), "Removes a:b");
  EXPECT_EQ(linuxPlanText(true, QString("nonsense"), en()), std::nullopt);
  // The command the removal runs stands on a second line of its own.
  const QString withCommand =
      "deb:image-gallery:amd64\n/usr/bin/pkexec /usr/bin/apt-get remove "
      "--yes -- image-gallery:amd64";
  EXPECT_EQ(linuxPlanText(true, withCommand, en()),
            "Removes the package image-gallery:amd64 with apt");
  const std::optional<LinuxPlan> parsed = parseLinuxPlan(withCommand);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->kind, "deb");
  EXPECT_EQ(parsed->target, "image-gallery:amd64");
  EXPECT_EQ(parsed->command,
            "/usr/bin/pkexec /usr/bin/apt-get remove --yes -- image-gallery:amd64");
  EXPECT_EQ(parseLinuxPlan("appimage:/a/b.AppImage")->command, "");
}

TEST(UninstallLines, RefusalsAndRemovalFailuresReadAsPlainWords) {
  const QList<std::pair<QString, QString>> lines{
      {"\tBlocked: /home/a/.config (dataRoot)",
       "\u2068/home/a/.config\u2069: a protected location"},
      {"\tBlocked: /usr/share/a.desktop (protected system path under /usr)",
       "\u2068/usr/share/a.desktop\u2069: inside the protected system folder \u2068/usr\u2069"},
      {"\tBlocked: /x/Tool (2).app (Zelmor Tarvo itself)",
       "\u2068/x/Tool (2).app\u2069: Tarvo does not remove itself"},
      {"\tBlocked: /h/.local/share/flatpak/app/x (managed by Flatpak)",
       "\u2068/h/.local/share/flatpak/app/x\u2069: Flatpak manages this folder"},
      {"\tBlocked: /e.desktop (no removal plan)",
       "\u2068/e.desktop\u2069: nothing tells what installed it"},
      {"\tBlocked: /h/.cache/x (link to /usr/share/doc)",
       "\u2068/h/.cache/x\u2069: a link to \u2068/usr/share/doc\u2069"},
      {"\tBlocked: /e (something new)", "Blocked: /e (something new)"},
      {"Not found: /gone", "\u2068/gone\u2069: not found"},
      {"The administrator prompt was dismissed", "The administrator prompt was dismissed"},
      {"No administrator prompt is available (no polkit agent)",
       "No administrator prompt is available (no polkit agent)"},
      {"Not authorised: Error executing command as another user: Not authorized",
       "Not authorised: Error executing command as another user: Not authorized"},
      {"pkexec is not installed", "pkexec is not installed"},
      {"apt-get failed", "apt-get failed without saying why"},
      {"apt-get: E: Could not get lock", "apt-get: E: Could not get lock"},
      {"Removing gallery would also remove photo-suite, plugins",
       "gallery was not removed: removing it would also remove photo-suite, plugins"},
      {"/home/a/My App.AppImage is still installed", "/home/a/My App.AppImage is still installed"},
      {"Whether gallery was removed cannot be told: dpkg-query is not installed",
       "Whether gallery was removed cannot be told: dpkg-query is not installed"},
      {"/a b: Permission denied", "/a b: Permission denied"},
  };
  for (const auto& [line, text] : lines) {
    EXPECT_EQ(uninstallLineText(line, en()), text) << line.toStdString();
  }
  EXPECT_EQ(uninstallLineText("pkexec is not installed", de()), "pkexec ist nicht installiert");
  EXPECT_EQ(uninstallLineText("\tBlocked: /x (dataRoot)", de()),
            "\u2068/x\u2069: ein geschützter Ort");
  EXPECT_EQ(uninstallLineText("\tBlocked: /x (link to /y)", de()),
            "\u2068/x\u2069: ein Link auf \u2068/y\u2069");
}

}  // namespace
}  // namespace zt::app::apps
