// The tool catalogue and the Tools page's records: order, sections, the missing-program
// badge, the link bars and the grid's columns.
#include <gtest/gtest.h>

#include "core/shell/services/tarvo_platform.h"
#include "features/tools/models/tool_catalogue.h"
#include "features/tools/presenters/tools_page_view.h"
#include "tools_fakes.h"

namespace zt::app::tools {
namespace {

TEST(ToolCatalogue, EveryToolHasOneRowInTableOrder) {
  const QList<ToolDefinition>& all = ToolDefinition::all();
  ASSERT_EQ(all.size(), 17);
  for (int i = 0; i < all.size(); ++i) {
    const auto id = static_cast<ToolId>(i);
    EXPECT_EQ(all.at(i).id, id);
    EXPECT_EQ(ToolDefinition::byId(id).id, id);
    EXPECT_EQ(toolFromKey(toolKey(id)), id);
    EXPECT_FALSE(toolTitle(id, testing::RecordingDesktop::english()).isEmpty());
    EXPECT_FALSE(toolDescription(id, testing::RecordingDesktop::english()).isEmpty());
  }
  EXPECT_EQ(toolKey(ToolId::checksumVerifier), QStringLiteral("checksumVerifier"));
  EXPECT_EQ(toolFromKey(QStringLiteral("nothing")), std::nullopt);
}

TEST(ToolCatalogue, SectionsHoldFourFiveFourAndFourTools) {
  const auto grouped = ToolDefinition::grouped();
  ASSERT_EQ(grouped.size(), 4);
  const ToolSection order[] = {ToolSection::fileUtilities, ToolSection::systemAdmin,
                               ToolSection::networkTools, ToolSection::diskHardware};
  const int sizes[] = {4, 5, 4, 4};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(grouped.at(i).first, order[i]);
    EXPECT_EQ(grouped.at(i).second.size(), sizes[i]);
  }
  EXPECT_EQ(grouped.at(1).second.last().id, ToolId::kernelExtensions);
  EXPECT_EQ(grouped.at(2).second.first().id, ToolId::pingTool);
  EXPECT_EQ(grouped.at(3).second.last().id, ToolId::batteryReport);
}

TEST(ToolCatalogue, EveryToolIsAvailableOnEveryPlatform) {
  for (TarvoPlatform platform :
       {TarvoPlatform::macOS, TarvoPlatform::windows, TarvoPlatform::linux}) {
    int available = 0;
    for (const ToolDefinition& definition : ToolDefinition::all()) {
      available += definition.isAvailable(platform) ? 1 : 0;
    }
    EXPECT_EQ(available, 17);
  }
}

TEST(ToolCatalogue, MissingProgramsAreProbedOnLinuxOnly) {
  QStringList probed;
  const ProgramProbe nothingInstalled = [&](const QString& program) {
    probed << program;
    return false;
  };
  const ToolDefinition& smart = ToolDefinition::byId(ToolId::smartHealth);
  const ToolDefinition& usb = ToolDefinition::byId(ToolId::usbInspector);
  const ToolDefinition& checksum = ToolDefinition::byId(ToolId::checksumVerifier);
  const ToolDefinition& jobs = ToolDefinition::byId(ToolId::scheduledJobs);
  EXPECT_EQ(smart.firstMissingBinary(TarvoPlatform::macOS, nothingInstalled), std::nullopt);
  EXPECT_EQ(usb.firstMissingBinary(TarvoPlatform::windows, nothingInstalled), std::nullopt);
  EXPECT_TRUE(probed.isEmpty());
  EXPECT_EQ(smart.firstMissingBinary(TarvoPlatform::linux, nothingInstalled),
            QStringLiteral("smartctl"));
  // The USB inspector reads /sys/bus/usb itself: no program to miss.
  EXPECT_EQ(usb.firstMissingBinary(TarvoPlatform::linux, nothingInstalled), std::nullopt);
  EXPECT_EQ(checksum.firstMissingBinary(TarvoPlatform::linux, nothingInstalled), std::nullopt);
  EXPECT_EQ(jobs.firstMissingBinary(TarvoPlatform::linux, nothingInstalled),
            QStringLiteral("crontab"));
  EXPECT_EQ(smart.firstMissingBinary(TarvoPlatform::linux, [](const QString&) { return true; }),
            std::nullopt);
}

TEST(ToolsPageView, HeaderCountsSeventeenToolsUnderFourHeadings) {
  const ToolsPageView view =
      toolsPageView(testing::RecordingDesktop::english(), TarvoPlatform::linux,
                    [](const QString& program) { return program != QStringLiteral("smartctl"); });
  EXPECT_EQ(view.title, QStringLiteral("Tools"));
  EXPECT_EQ(view.subtitle, QStringLiteral("17 tools"));
  ASSERT_EQ(view.sections.size(), 4);
  EXPECT_EQ(view.sections.at(0).label, QStringLiteral("FILE UTILITIES"));
  EXPECT_EQ(view.sections.at(3).label, QStringLiteral("DISK & HARDWARE"));
  const ToolCardView& usb = view.sections.at(3).tools.at(2);
  EXPECT_EQ(usb.key, QStringLiteral("usbInspector"));
  EXPECT_EQ(usb.missing, QString());
  EXPECT_EQ(view.sections.at(3).tools.at(1).missing, QStringLiteral("needs smartctl"));
  EXPECT_EQ(view.sections.at(1).tools.at(0).missing, QString()) << "crontab is installed here";
  EXPECT_EQ(view.sections.at(1).tools.last().key, QStringLiteral("kernelExtensions"));
}

// A Linux user reads what the tool works with on Linux (cron and systemd timers, autostart
// entries and systemd user units, kernel modules), in every language; macOS keeps its words.
TEST(ToolsPageView, TheCardsNameTheSystemsOwnMechanisms) {
  struct Case {
    const char* language;
    TarvoPlatform platform;
    ToolId tool;
    const char* title;
    const char* description;
  };
  const Case cases[] = {
      {"en", TarvoPlatform::linux, ToolId::kernelExtensions, "Kernel Modules",
       "List loaded kernel modules"},
      {"en", TarvoPlatform::macOS, ToolId::kernelExtensions, "Kernel Extensions",
       "List loaded kernel extensions"},
      {"en", TarvoPlatform::linux, ToolId::scheduledJobs, "Scheduled Jobs",
       "View & manage cron jobs & systemd timers"},
      {"en", TarvoPlatform::macOS, ToolId::scheduledJobs, "Scheduled Jobs",
       "View & manage cron jobs & launchd agents"},
      {"en", TarvoPlatform::linux, ToolId::startupScripts, "Startup Scripts",
       "Manage autostart entries & systemd user units"},
      {"de", TarvoPlatform::linux, ToolId::kernelExtensions, "Kernelmodule",
       "Geladene Kernelmodule auflisten"},
      {"de", TarvoPlatform::linux, ToolId::scheduledJobs, "Geplante Aufgaben",
       "cron-Aufträge und systemd-Timer anzeigen und verwalten"},
      {"pt", TarvoPlatform::linux, ToolId::kernelExtensions, "Módulos do kernel",
       "Listar os módulos do kernel carregados"},
      {"pt", TarvoPlatform::linux, ToolId::startupScripts, "Scripts de arranque",
       "Gerir entradas de arranque automático e unidades de utilizador do systemd"},
  };
  for (const Case& c : cases) {
    const auto l10n = lookupAppLocalizations(QString::fromLatin1(c.language));
    const ToolCardView card = toolCardView(ToolDefinition::byId(c.tool), *l10n, c.platform, {});
    EXPECT_EQ(card.title, QString::fromUtf8(c.title))
        << c.language << toolKey(c.tool).toStdString();
    EXPECT_EQ(card.description, QString::fromUtf8(c.description))
        << c.language << toolKey(c.tool).toStdString();
  }
}

TEST(ToolsPageView, TheCountWordsNoneOneAndMany) {
  EXPECT_EQ(testing::RecordingDesktop::english().tools_count(0), QStringLiteral("No tools"));
  EXPECT_EQ(testing::RecordingDesktop::english().tools_count(1), QStringLiteral("1 tool"));
  EXPECT_EQ(testing::RecordingDesktop::english().tools_completedIn(0),
            QStringLiteral("Completed in 0 ms"));
  const auto french = lookupAppLocalizations(QStringLiteral("fr"));
  EXPECT_EQ(french->tools_count(1), QStringLiteral("1 outil"));
  const auto german = lookupAppLocalizations(QStringLiteral("de"));
  EXPECT_EQ(german->tools_nameWakeOnLan(), QStringLiteral("Wake-on-LAN"));
  EXPECT_EQ(german->tools_needsBinary(QStringLiteral("lsusb")), QStringLiteral("benötigt lsusb"));
}

TEST(ToolsPageView, LinkBarsKeepKnownToolsInTheGivenOrder) {
  const QList<ToolCardView> links = toolLinkViews(
      {QStringLiteral("smartHealth"), QStringLiteral("unknown"), QStringLiteral("fileShredder")},
      testing::RecordingDesktop::english(), TarvoPlatform::linux);
  ASSERT_EQ(links.size(), 2);
  EXPECT_EQ(links.at(0).title, QStringLiteral("SMART Health"));
  EXPECT_EQ(links.at(1).description,
            QStringLiteral("Secure file destruction with overwrite passes"));
  EXPECT_TRUE(
      toolLinkViews({}, testing::RecordingDesktop::english(), TarvoPlatform::linux).isEmpty());
}

TEST(ToolsPageView, TheGridHasFourColumnsFrom900Pixels) {
  EXPECT_EQ(toolGridColumns(899), 2);
  EXPECT_EQ(toolGridColumns(900), 4);
  EXPECT_EQ(toolGridColumns(300), 2);
}

}  // namespace
}  // namespace zt::app::tools
