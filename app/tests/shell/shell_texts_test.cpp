#include "core/shell/shell_texts.h"

#include <gtest/gtest.h>

#include <QVariantMap>

#include "core/router/shell_settings.h"
#include "core/shell/ambient_layer_notifier.h"
#include "core/shell/uptime_ticker.h"
#include "l10n/app_localizations_en.h"

namespace zt::app {
namespace {

TEST(MissionClock, Format) {
  const std::pair<qint64, const char*> cases[] = {
      {0, "00:00"},      {7 * 60 + 5, "07:05"},          {59 * 60 + 59, "59:59"},
      {3600, "1:00:00"}, {3600 + 7 * 60 + 5, "1:07:05"}, {26 * 3600, "26:00:00"},
      {-5, "00:00"}};
  for (const auto& [seconds, text] : cases) {
    EXPECT_EQ(shell_texts::missionClock(seconds), QString::fromLatin1(text)) << seconds;
  }
}

TEST(Uptime, Format) {
  AppLocalizationsEn en;
  const auto days = [&en](int d, const QString& clock) { return en.titleBar_uptimeDays(d, clock); };
  const std::pair<qint64, const char*> cases[] = {{0, "00:00"},
                                                  {3 * 3600 + 7 * 60, "03:07"},
                                                  {23 * 3600 + 59 * 60 + 59, "23:59"},
                                                  {25 * 3600, "1d 01:00"},
                                                  {2 * 86400 + 3 * 3600 + 7 * 60, "2d 03:07"}};
  for (const auto& [seconds, text] : cases) {
    EXPECT_EQ(shell_texts::uptime(seconds, days), QString::fromLatin1(text)) << seconds;
  }
}

TEST(Uptime, MessageSplitsAroundTheValue) {
  AppLocalizationsEn en;
  const QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000);
  const auto texts = UptimeTicker::texts(now.addSecs(-(3 * 3600 + 7 * 60)), now, en);
  EXPECT_EQ(texts.before, QStringLiteral("Uptime "));
  EXPECT_EQ(texts.value, QStringLiteral("03:07"));
  EXPECT_EQ(texts.after, QString());
  const auto plain = shell_texts::highlight(QStringLiteral("Up"), QStringLiteral("03:07"));
  EXPECT_EQ(plain.before, QStringLiteral("Up"));
  EXPECT_TRUE(plain.value.isEmpty());
}

TEST(SidebarRowMarks, CombinesConditionAndRunningWord) {
  AppLocalizationsEn en;
  NavMarks marks;
  marks.conditions[NavItem::cleaner] = FindingSeverity::critical;
  marks.running[NavItem::cleaner] = NavRunning::scanning;
  marks.conditions[NavItem::security] = FindingSeverity::important;
  marks.running[NavItem::dashboard] = NavRunning::mission;

  const auto cleaner = shell_texts::rowMarks(NavItem::cleaner, marks, en);
  EXPECT_EQ(cleaner.accessibleText, QStringLiteral("Cleaner: critical, scanning"));
  EXPECT_EQ(cleaner.trailing, QStringLiteral("word"));
  EXPECT_FALSE(cleaner.collapsedBadge);

  const auto security = shell_texts::rowMarks(NavItem::security, marks, en);
  EXPECT_EQ(security.accessibleText, QStringLiteral("Security: warning"));
  EXPECT_EQ(security.trailing, QStringLiteral("glyph"));
  EXPECT_TRUE(security.collapsedBadge);
  EXPECT_EQ(security.severity, static_cast<int>(FindingSeverity::important));

  const auto dashboard = shell_texts::rowMarks(NavItem::dashboard, marks, en);
  EXPECT_EQ(dashboard.accessibleText, QStringLiteral("Dashboard"));
  EXPECT_EQ(dashboard.trailing, QStringLiteral("clock"));
  EXPECT_FALSE(dashboard.collapsedBadge);

  const auto tools = shell_texts::rowMarks(NavItem::tools, marks, en);
  EXPECT_EQ(tools.accessibleText, QStringLiteral("Tools"));
  EXPECT_TRUE(tools.trailing.isEmpty());
  EXPECT_EQ(tools.severity, -1);
}

TEST(SidebarGroups, MarkTheSelectedRowAndCarryHeadings) {
  AppLocalizationsEn en;
  const QVariantList groups = shell_texts::sidebarGroups(NavItem::network, {}, true, en);
  ASSERT_EQ(groups.size(), 4);
  EXPECT_EQ(groups[1].toMap()[QStringLiteral("headingCaps")].toString(), QStringLiteral("SYSTEMS"));
  int selected = 0;
  for (const QVariant& group : groups) {
    for (const QVariant& row : group.toMap()[QStringLiteral("items")].toList()) {
      const QVariantMap map = row.toMap();
      if (map[QStringLiteral("selected")].toBool()) {
        ++selected;
        EXPECT_EQ(map[QStringLiteral("route")].toString(), QStringLiteral("/network"));
      }
    }
  }
  EXPECT_EQ(selected, 1);
}

TEST(AmbientLayer, StartsFromThePreferenceOnWhenUnreadableAndStoresChanges) {
  MemoryShellSettings settings;
  settings.ambient = std::nullopt;
  AmbientLayerNotifier unreadable(settings);
  EXPECT_TRUE(unreadable.enabled());
  settings.ambient = false;
  AmbientLayerNotifier ambient(settings);
  EXPECT_FALSE(ambient.enabled());
  ambient.set(true);
  EXPECT_TRUE(ambient.enabled());
  EXPECT_EQ(settings.ambient, std::optional<bool>(true));
}

}  // namespace
}  // namespace zt::app
