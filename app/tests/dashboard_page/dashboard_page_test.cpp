// Opens the dashboard inside the application's shell over fakes and walks it before,
// during and after a smart scan: the header's faces and buttons, the cards, the feed and
// the tile; pictures every face in dark and light at 1280 × 820 and 900 × 600
// (build/artifacts/dashboard). Fails on any QML warning.
#include <gtest/gtest.h>

#include <QQuickItem>

#include "core/router/shell_settings.h"
#include "core/shell/shell_scope.h"
#include "dashboard_page/dashboard_world.h"
#include "l10n/localization_scope.h"
#include "support/page_view_test.h"
#include "support/text_fit.h"
#include "support/warning_collector.h"

namespace zt::app::dashboard {
namespace {

using testing::DashboardWorld;
using testing::kGiB;
using testing::Pending;

const QString kFolder = QStringLiteral("dashboard");

class DashboardPage : public zt::test::PageViewTest {
 protected:
  static void SetUpTestSuite() {
    zt::test::PageViewTest::SetUpTestSuite();
    ShellScope::setShared(std::make_unique<ShellScope>(std::make_shared<MemoryShellSettings>()));
  }
  void TearDown() override {
    zt::test::PageViewTest::TearDown();
    DashboardScope::setShared(nullptr);
  }
  void open(QSize size = QSize(1280, 820)) {
    world.make();
    openRoot(size);
    ShellScope::shared().router()->go(QStringLiteral("/"));
    zt::test::pump();
    ASSERT_NE(find(QStringLiteral("page-dashboard")), nullptr) << zt::test::warningText();
  }
  void pictures(const QString& name) {
    picture(kFolder, name);
    page.view->resize(900, 600);
    zt::test::pump();
    zt::test::pictureInBothThemes(*page.view, kFolder, name + QStringLiteral("-900x600"));
    page.view->resize(1280, 820);
    zt::test::pump();
  }
  // Scrolls the page until the element's top is in view, as a user would before clicking.
  void reveal(const QString& key) {
    QQuickItem* scroll = find(QStringLiteral("dashboard.scroll"));
    QQuickItem* item = find(key);
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(item, nullptr) << key.toStdString();
    auto* content = scroll->property("contentItem").value<QQuickItem*>();
    const qreal top = item->mapToItem(content, QPointF(0, 0)).y();
    const qreal end = scroll->property("contentHeight").toReal() - scroll->height();
    scroll->setProperty("contentY", std::clamp(top - 40, 0.0, std::max(0.0, end)));
    zt::test::pump();
  }
  QString textOf(const QString& key) const {
    QQuickItem* item = find(key);
    return item ? item->property("text").toString() : QString();
  }
  void fillActivity(int count) {
    const QDateTime now = world.clock->now();
    for (int i = count - 1; i >= 0; --i) {
      world.activity.addActivity(
          i % 2 ? records::ActivityEntry::cleanCompleted(
                      1'610'612'736, records::ActivityStatus::success, now.addSecs(-3600 * (i + 1)))
                : records::ActivityEntry::auditCompleted(i % 4 ? 0 : 2,
                                                         now.addSecs(-3600 * (i + 1))));
    }
  }

  DashboardWorld world;
};

// The shown texts under `item` drawn with an ellipsis: words the user cannot read whole.
void collectElided(const QQuickItem* item, QStringList& out) {
  if (!item->isVisible()) return;
  if (item->inherits("QQuickText") && item->property("truncated").toBool()) {
    out << item->property("text").toString();
  }
  for (const QQuickItem* child : item->childItems()) collectElided(child, out);
}

QStringList elidedTexts(const QQuickItem* item) {
  QStringList out;
  if (item) collectElided(item, out);
  return out;
}

TEST_F(DashboardPage, BeforeAnyScanOffersTheRunButtonAndTheDepth) {
  open();
  EXPECT_EQ(textOf(QStringLiteral("dashboard.header.title")), QStringLiteral("No Smart Scan yet"));
  ASSERT_NE(find(QStringLiteral("dashboard.run")), nullptr);
  ASSERT_NE(find(QStringLiteral("dashboard.depth")), nullptr);
  EXPECT_EQ(find(QStringLiteral("dashboard.sequence")), nullptr);
  EXPECT_EQ(textOf(QStringLiteral("dashboard.poll.security.text")),
            QStringLiteral("not checked yet"));
  EXPECT_TRUE(DashboardScope::shared().pageShown());
  pictures(QStringLiteral("before"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// The host line's sizes are worded in the language in force, like the rings beside them.
TEST_F(DashboardPage, TheHostLineFollowsAChangeOfLanguage) {
  open();
  EXPECT_TRUE(
      textOf(QStringLiteral("dashboard.host")).endsWith(QStringLiteral("16.0 GB · 512.0 GB")))
      << textOf(QStringLiteral("dashboard.host")).toStdString();
  zt::app::LocalizationScope& localization = zt::app::LocalizationScope::shared();
  const QString language = localization.explicitLanguage();
  for (const auto& [code, sizes] :
       {std::pair{QStringLiteral("de"), QStringLiteral("16,0 GB · 512,0 GB")},
        std::pair{QStringLiteral("pt"), QStringLiteral("16,0 GB · 512,0 GB")},
        std::pair{QStringLiteral("en"), QStringLiteral("16.0 GB · 512.0 GB")}}) {
    localization.setExplicitLanguage(code);
    zt::test::pump();
    EXPECT_TRUE(textOf(QStringLiteral("dashboard.host")).endsWith(sizes))
        << code.toStdString() << ": " << textOf(QStringLiteral("dashboard.host")).toStdString();
    if (code != QLatin1String("en")) picture(kFolder, QStringLiteral("host-line-") + code);
  }
  localization.setExplicitLanguage(language);
  zt::test::pump();
}

TEST_F(DashboardPage, DuringAScanShowsTheSequenceAndAStopThatTurnsToStopping) {
  Pending<QList<cleaner::CategoryResult>> logs;
  world.scan.scanHook = [&](cleaner::ScanCategory category) {
    return category == cleaner::ScanCategory::logs ? logs.future()
                                                   : readyFuture(world.scan.junk[category]);
  };
  open();
  click(QStringLiteral("dashboard.run"));
  world.clock->advance(450);
  ASSERT_EQ(world.smartScan->state().phase, ScanPhase::junkScan);
  zt::test::pump();
  ASSERT_NE(find(QStringLiteral("dashboard.sequence")), nullptr);
  EXPECT_EQ(textOf(QStringLiteral("dashboard.header.title")),
            QStringLiteral("Smart Scan in progress"));
  EXPECT_EQ(textOf(QStringLiteral("dashboard.poll.security.text")),
            QStringLiteral("waiting for its phase"));
  pictures(QStringLiteral("during"));
  click(QStringLiteral("dashboard.stop"));
  EXPECT_EQ(find(QStringLiteral("dashboard.stop"))->property("text").toString(),
            QStringLiteral("Stopping…"));
  EXPECT_FALSE(find(QStringLiteral("dashboard.stop"))->isEnabled());
  logs.answer(world.scan.junk[cleaner::ScanCategory::logs]);
  world.finishScan();
  zt::test::pump();
  EXPECT_EQ(find(QStringLiteral("dashboard.sequence")), nullptr);
  EXPECT_TRUE(textOf(QStringLiteral("dashboard.header.title"))
                  .startsWith(QStringLiteral("Smart Scan stopped: 1")));
  EXPECT_EQ(textOf(QStringLiteral("dashboard.poll.files.text")),
            QStringLiteral("not checked: the scan was stopped"));
  EXPECT_EQ(find(QStringLiteral("dashboard.poll.files.action")), nullptr);
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// Each phase holds the scan in turn, so that every phase shows its running clock beside its
// name: the names and what each phase looks at stay whole in a small window.
TEST_F(DashboardPage, TheSequenceNamesEveryPhaseWholeInASmallWindow) {
  Pending<QList<cleaner::CategoryResult>> logs;
  Pending<SecurityAuditData> audit;
  Pending<QList<DriveReading>> drives;
  world.scan.scanHook = [&](cleaner::ScanCategory category) {
    return category == cleaner::ScanCategory::logs ? logs.future()
                                                   : readyFuture(world.scan.junk[category]);
  };
  world.scan.auditHook = [&] { return audit.future(); };
  world.scan.drivesHook = [&] { return drives.future(); };
  open();
  click(QStringLiteral("dashboard.run"));
  const std::function<void()> nextPhase[] = {
      [&] { logs.answer(world.scan.junk[cleaner::ScanCategory::logs]); },
      [&] { audit.answer(world.scan.audit); }, [] {}};
  const ScanPhase held[] = {ScanPhase::junkScan, ScanPhase::securityAudit, ScanPhase::diskCheck};
  zt::app::LocalizationScope& localization = zt::app::LocalizationScope::shared();
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(zt::test::pumpUntil([&] {
      world.clock->advance(50);
      return world.smartScan->state().phase == held[i];
    })) << i;
    page.view->resize(900, 600);
    for (const QString& code : {QStringLiteral("de"), QStringLiteral("pt")}) {
      localization.setExplicitLanguage(code);
      zt::test::pump();
      const QStringList elided = elidedTexts(find(QStringLiteral("dashboard.sequence.rail")));
      EXPECT_TRUE(elided.isEmpty()) << "phase " << i + 2 << " in " << code.toStdString() << ": "
                                    << elided.join(u'|').toStdString();
    }
    localization.setExplicitLanguage(QString());
    zt::test::lookInSmallWindow(*page.view, kFolder, QStringLiteral("during-phase-%1").arg(i + 2));
    nextPhase[i]();
  }
  drives.answer(world.scan.drives);
  world.finishScan();
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// A language chosen while the window is open lays the cards out again, in every width of
// two columns: a title and the note and button beside it stay whole, the note going under
// the title where both do not fit on one line.
TEST_F(DashboardPage, TheCardsAreMeasuredAgainAfterAChangeOfLanguage) {
  open(QSize(1280, 820));
  zt::app::LocalizationScope& localization = zt::app::LocalizationScope::shared();
  for (const QSize size : {QSize(1200, 820), QSize(1280, 820), QSize(1440, 900)}) {
    page.view->resize(size);
    for (const QString& code : {QStringLiteral("de"), QStringLiteral("pt")}) {
      localization.setExplicitLanguage(code);
      zt::test::pump();
      const QString where = QStringLiteral("%1 at %2").arg(code).arg(size.width());
      QQuickItem* dashboard = find(QStringLiteral("page-dashboard"));
      EXPECT_TRUE(elidedTexts(dashboard).isEmpty())
          << where.toStdString() << ": " << elidedTexts(dashboard).join(u'|').toStdString();
      EXPECT_TRUE(zt::test::cutTexts(dashboard, size.width()).isEmpty())
          << where.toStdString() << ": "
          << zt::test::cutTexts(dashboard, size.width()).join(u'|').toStdString();
      picture(kFolder, QStringLiteral("language-%1-%2").arg(size.width()).arg(code));
    }
    localization.setExplicitLanguage(QString());
    zt::test::pump();
  }
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(DashboardPage, AfterAScanShowsTheFindingsRecordAndFeed) {
  world.leaks = QList<bool>{false, true};
  open();
  fillActivity(7);
  click(QStringLiteral("dashboard.run"));
  world.finishScan();
  zt::test::pump();
  // Two checks, the junk, the extensions; 211 of 512 GiB free is no pressure.
  EXPECT_EQ(find(QStringLiteral("dashboard.header.count"))->property("text").toString(),
            QStringLiteral("4 things need your attention"));
  EXPECT_TRUE(textOf(QStringLiteral("dashboard.header.sub"))
                  .contains(QStringLiteral("1 critical, 2 warnings, 1 advisory")));
  EXPECT_EQ(textOf(QStringLiteral("dashboard.poll.network.text")),
            QStringLiteral("a DNS leak at the last test, see Network"));
  EXPECT_EQ(textOf(QStringLiteral("dashboard.poll.cleaner.text")),
            QStringLiteral("2.5 GB of junk can be reviewed · 853 items, nothing removed yet"));
  click(QStringLiteral("dashboard.poll.cleaner.action"));
  EXPECT_EQ(world.routes, QStringList{QStringLiteral("/cleaner")});
  pictures(QStringLiteral("after"));
  // The counted title follows a change of language like every other text.
  zt::app::LocalizationScope& localization = zt::app::LocalizationScope::shared();
  const QString language = localization.explicitLanguage();
  localization.setExplicitLanguage(QStringLiteral("de"));
  zt::test::pump();
  EXPECT_EQ(find(QStringLiteral("dashboard.header.count"))->property("text").toString(),
            QStringLiteral("4 Punkte benötigen Ihre Aufmerksamkeit"));
  localization.setExplicitLanguage(language);
  zt::test::pump();

  // The feed: five of the seven entries, then all seven with "Show Less".
  EXPECT_NE(find(QStringLiteral("dashboard.feed.item.4")), nullptr);
  EXPECT_EQ(find(QStringLiteral("dashboard.feed.item.5")), nullptr);
  reveal(QStringLiteral("dashboard.feed.toggle"));
  click(QStringLiteral("dashboard.feed.toggle"));
  EXPECT_NE(find(QStringLiteral("dashboard.feed.item.6")), nullptr);
  EXPECT_EQ(find(QStringLiteral("dashboard.feed.toggle"))->property("text").toString(),
            QStringLiteral("Show Less"));
  pictures(QStringLiteral("after-feed"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(DashboardPage, TheTileSaysWhenTheSiblingIsMissingAndTheRecordHides) {
  open();
  click(QStringLiteral("dashboard.ferrow"));
  EXPECT_EQ(world.opened, QList<QUrl>{QUrl(QStringLiteral("zelmorferrow://launch"))});
  EXPECT_EQ(world.infos, QStringList{QStringLiteral(
                             "Zelmor Ferrow is not installed. Install it to use this feature.")});
  world.ferrowInstalled = true;
  click(QStringLiteral("dashboard.ferrow"));
  EXPECT_EQ(world.infos.size(), 1);
  ASSERT_NE(find(QStringLiteral("dashboard.record")), nullptr);
  click(QStringLiteral("dashboard.record.hide"));
  EXPECT_EQ(find(QStringLiteral("dashboard.record")), nullptr);
  EXPECT_FALSE(world.mission.state().enabled);
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(DashboardPage, OneColumnBelowNineHundredPixels) {
  open(QSize(1280, 820));
  const auto columnsAt = [&](int width) {
    page.view->resize(width, 700);
    zt::test::pump();
    QQuickItem* page = find(QStringLiteral("page-dashboard"));
    QQuickItem* telemetry = find(QStringLiteral("dashboard.telemetry"));
    return telemetry->mapToItem(page, QPointF(0, 0)).x() > 100 ? 2 : 1;
  };
  // The page sits beside the sidebar: find the window width where its own width is 900.
  QQuickItem* pageItem = find(QStringLiteral("page-dashboard"));
  const int chrome = static_cast<int>(1280 - pageItem->width());
  EXPECT_EQ(columnsAt(chrome + 900 + 48), 2);
  EXPECT_EQ(columnsAt(chrome + 899 + 48), 1);
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

}  // namespace
}  // namespace zt::app::dashboard
