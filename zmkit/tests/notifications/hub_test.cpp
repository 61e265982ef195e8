#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "notifications/notification_hub.h"
#include "notifications/toast_countdown.h"

namespace zt::kit {
namespace {

class HubTest : public ::testing::Test {
 protected:
  NotificationHub hub{nullptr};
  ZmNotification* post(const QString& title, Severity s = Severity::Info) {
    return hub.post(zmText(title), s);
  }
};

TEST_F(HubTest, FourthToastPushesOutTheOldestWithoutMarkingIt) {
  ZmNotification* first = post(QStringLiteral("one"));
  post(QStringLiteral("two"));
  post(QStringLiteral("three"));
  post(QStringLiteral("four"));
  ASSERT_EQ(hub.toasts().size(), 3);
  EXPECT_EQ(hub.toasts().first()->title(), QStringLiteral("two"));
  EXPECT_EQ(hub.toasts().last()->title(), QStringLiteral("four"));
  EXPECT_FALSE(first->actedOn());
  EXPECT_EQ(hub.history().size(), 4);
}

TEST_F(HubTest, IdsCountUpAcrossDismissals) {
  ZmNotification* a = post(QStringLiteral("a"));
  hub.dismissToast(a);
  EXPECT_EQ(post(QStringLiteral("b"))->id(), 2);
  EXPECT_EQ(post(QStringLiteral("c"))->id(), 3);
}

TEST_F(HubTest, HistoryDropsOldestActedOnEntryFirst) {
  bool ran = false;
  ZmNotification* acted = hub.post(zmText(QStringLiteral("acted")), Severity::Info,
                                   {{zmText(QStringLiteral("Undo")), [&] { ran = true; }}});
  for (int i = 0; i < 5; ++i) post(QStringLiteral("filler"));
  ZmNotification* oldest = hub.history().last();
  ASSERT_EQ(oldest, acted);
  hub.runAction(acted, acted->actions().first());
  EXPECT_TRUE(ran);
  EXPECT_TRUE(acted->actedOn());
  ZmNotification* secondAfterActed = hub.history()[hub.history().size() - 2];
  for (int i = 0; i < 194; ++i) post(QStringLiteral("more"));
  ASSERT_EQ(hub.history().size(), 200);
  post(QStringLiteral("201st"));
  EXPECT_EQ(hub.history().size(), 200);
  EXPECT_FALSE(hub.history().contains(acted));
  EXPECT_EQ(hub.history().last(), secondAfterActed);
  post(QStringLiteral("202nd"));  // none acted on now: the oldest goes
  EXPECT_FALSE(hub.history().contains(secondAfterActed));
}

TEST_F(HubTest, HistoryStaysEmptyWhenNotRecording) {
  hub.setRecordHistory(false);
  ZmNotification* n = post(QStringLiteral("quiet"));
  EXPECT_FALSE(n->recorded());
  EXPECT_TRUE(hub.history().isEmpty());
  EXPECT_EQ(hub.toasts().size(), 1);
}

TEST_F(HubTest, DismissTellsListenersOnlyWhenShown) {
  ZmNotification* n = post(QStringLiteral("x"));
  int changes = 0;
  QObject::connect(&hub, &NotificationHub::changed, [&] { ++changes; });
  hub.dismissToast(n);
  hub.dismissToast(n);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(n->actedOn());
}

TEST_F(HubTest, PlainTextHasTitleDetailAndTime) {
  hub.setClock([] { return QDateTime(QDate(2024, 3, 5), QTime(7, 4)); });
  ZmNotification* bare = post(QStringLiteral("Saved"));
  EXPECT_EQ(bare->plainText(), QStringLiteral("Saved\n07:04"));
  ZmNotification* detailed = hub.post(zmText(QStringLiteral("Failed")), Severity::Error, {},
                                      zmText(QStringLiteral("disk full")));
  EXPECT_EQ(detailed->plainText(), QStringLiteral("Failed\ndisk full\n07:04"));
  EXPECT_EQ(
      hub.post(zmText(QStringLiteral("t")), Severity::Info, {}, zmText(QString()))->plainText(),
      QStringLiteral("t\n07:04"));
}

TEST(AppNotification, SuccessKeepsTwoActions) {
  auto noop = [] {};
  ZmNotification* n =
      app_notification::success(QStringLiteral("Done"), {{zmText(QStringLiteral("a")), noop},
                                                         {zmText(QStringLiteral("b")), noop},
                                                         {zmText(QStringLiteral("c")), noop}});
  EXPECT_EQ(n->actions().size(), 2);
  EXPECT_EQ(n->severity(), Severity::Success);
  EXPECT_EQ(app_notification::error(QStringLiteral("E"), QStringLiteral("why"))->detail(),
            QStringLiteral("why"));
}

class CountdownTest : public ::testing::Test {
 protected:
  qint64 now = 0;
  ToastCountdown countdown;
  int expired = 0;
  void SetUp() override {
    countdown.setClock([this] { return now; });
    QObject::connect(&countdown, &ToastCountdown::expired, [this] { ++expired; });
  }
  void advance(qint64 ms) {
    now += ms;
    countdown.tick();
  }
};

TEST_F(CountdownTest, LifetimesBySeverity) {
  EXPECT_EQ(ToastCountdown::lifetimeMs(Severity::Info), 4000);
  EXPECT_EQ(ToastCountdown::lifetimeMs(Severity::Success), 4000);
  EXPECT_EQ(ToastCountdown::lifetimeMs(Severity::Warning), 6000);
  EXPECT_EQ(ToastCountdown::lifetimeMs(Severity::Error), 8000);
  EXPECT_EQ(ToastCountdown::lifetimeMs(Severity::Progress), 0);
}

TEST_F(CountdownTest, HoverPausesAndLeavingResumesFromThere) {
  countdown.setSeverity(Severity::Error);
  advance(5000);
  countdown.setHovered(true);
  advance(10000);
  EXPECT_EQ(expired, 0);
  countdown.setHovered(false);
  advance(2900);
  EXPECT_EQ(expired, 0);
  EXPECT_NEAR(countdown.remaining(), 100.0 / 8000, 1e-9);
  advance(100);
  EXPECT_EQ(expired, 1);
  advance(5000);
  EXPECT_EQ(expired, 1);
}

TEST_F(CountdownTest, SelectionPausesUntilClearedWithPointerOutside) {
  countdown.setSeverity(Severity::Info);
  advance(1000);
  countdown.setSelecting(true);
  countdown.setHovered(true);
  advance(9000);
  countdown.setSelecting(false);
  advance(9000);
  EXPECT_EQ(expired, 0);
  countdown.setHovered(false);
  advance(3000);
  EXPECT_EQ(expired, 1);
}

TEST_F(CountdownTest, ProgressNeverExpires) {
  countdown.setSeverity(Severity::Progress);
  advance(100000);
  EXPECT_EQ(expired, 0);
  EXPECT_FALSE(countdown.timed());
  EXPECT_DOUBLE_EQ(countdown.remaining(), 1.0);
}

TEST_F(CountdownTest, NewSeverityRestartsTheCountdown) {
  countdown.setSeverity(Severity::Info);
  advance(3000);
  countdown.setSeverity(Severity::Warning);
  advance(5000);
  EXPECT_EQ(expired, 0);
  advance(1000);
  EXPECT_EQ(expired, 1);
}

}  // namespace
}  // namespace zt::kit
