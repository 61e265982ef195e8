#include "services/method_channel.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThreadPool>
#include <optional>
#include <thread>

using zt::zmkit::MethodCall;
using zt::zmkit::MethodMessenger;
using zt::zmkit::MethodReply;
using zt::zmkit::MethodResult;
using namespace std::chrono_literals;

namespace {

QCoreApplication& app() {
  static int argc = 1;
  static char name[] = "method_channel_test";
  static char* argv[] = {name, nullptr};
  static auto* application = new QCoreApplication(argc, argv);
  return *application;
}

// Invokes a method and spins the event loop until the reply arrives (or 5 s pass).
std::optional<MethodReply> call(MethodMessenger& messenger, const QString& channel,
                                const QString& method, const QVariant& args = {},
                                std::chrono::milliseconds limit = MethodMessenger::kDefaultLimit) {
  std::optional<MethodReply> reply;
  int replies = 0;
  messenger.invokeMethod(
      channel, method, args,
      [&](const MethodReply& r) {
        reply = r;
        ++replies;
      },
      limit);
  EXPECT_FALSE(reply.has_value()) << "replies must never arrive inside invokeMethod";
  QElapsedTimer timer;
  timer.start();
  while (!reply && timer.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  QCoreApplication::processEvents();
  EXPECT_LE(replies, 1);
  return reply;
}

class MethodChannelTest : public ::testing::Test {
 protected:
  void SetUp() override { app(); }
  MethodMessenger messenger;
};

TEST_F(MethodChannelTest, MissingHandlerIsNoHandlerReply) {
  auto reply = call(messenger, "nobody/listens", "anything");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->kind, MethodReply::Kind::NoHandler);
}

TEST_F(MethodChannelTest, SuccessCarriesDeepCopiedValues) {
  QVariantMap seen;
  messenger.setHandler("t/echo", [&](const MethodCall& c, const MethodResult& r) {
    seen = c.arguments.toMap();
    EXPECT_EQ(c.method, "echo");
    r.success(QVariantMap{{"list", QVariantList{1, "two", true, 2.5}}, {"n", qint64(1) << 40}});
  });
  QVariantMap args{{"k", QStringList{"a", "b"}}, {"nested", QVariantMap{{"x", 3}}}};
  auto reply = call(messenger, "t/echo", "echo", args);
  ASSERT_TRUE(reply);
  ASSERT_EQ(reply->kind, MethodReply::Kind::Success);
  EXPECT_EQ(seen.value("k").toList(), (QVariantList{"a", "b"}));
  EXPECT_EQ(seen.value("nested").toMap().value("x").toInt(), 3);
  const QVariantMap value = reply->value.toMap();
  EXPECT_EQ(value.value("list").toList().size(), 4);
  EXPECT_EQ(value.value("n").toLongLong(), qint64(1) << 40);
}

TEST_F(MethodChannelTest, ValuesOutsideTheCodecBecomeNull) {
  EXPECT_FALSE(zt::zmkit::copyCodecValue(QVariant::fromValue(QObjectList{})).isValid());
  QVariantMap copied =
      zt::zmkit::copyCodecValue(QVariantMap{{"p", QVariant::fromValue<void*>(nullptr)}}).toMap();
  EXPECT_TRUE(copied.contains("p"));
  EXPECT_FALSE(copied.value("p").isValid());
}

TEST_F(MethodChannelTest, ErrorAndNotImplementedReachTheCaller) {
  messenger.setHandler("t/err", [](const MethodCall& c, const MethodResult& r) {
    if (c.method == "bad") {
      r.error("INVALID_ARGS", "Missing actionId");
    } else {
      r.notImplemented();
    }
  });
  auto error = call(messenger, "t/err", "bad");
  ASSERT_TRUE(error);
  EXPECT_EQ(error->kind, MethodReply::Kind::Error);
  EXPECT_EQ(error->errorCode, "INVALID_ARGS");
  EXPECT_EQ(error->errorMessage, "Missing actionId");
  auto other = call(messenger, "t/err", "other");
  ASSERT_TRUE(other);
  EXPECT_EQ(other->kind, MethodReply::Kind::NotImplemented);
}

TEST_F(MethodChannelTest, OnlyTheFirstAnswerCounts) {
  messenger.setHandler("t/twice", [](const MethodCall&, const MethodResult& r) {
    r.success(1);
    r.success(2);
    r.error("X", "y");
  });
  auto reply = call(messenger, "t/twice", "m");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->value.toInt(), 1);
}

TEST_F(MethodChannelTest, AnswerFromAWorkerThreadArrivesOnTheMainThread) {
  const auto mainThread = QThread::currentThread();
  messenger.setHandler("t/bg", [](const MethodCall&, const MethodResult& r) {
    std::thread([r] {
      std::this_thread::sleep_for(20ms);
      r.success(QString("done"));
    }).detach();
  });
  QThread* replyThread = nullptr;
  std::optional<MethodReply> reply;
  messenger.invokeMethod("t/bg", "m", {}, [&](const MethodReply& rep) {
    replyThread = QThread::currentThread();
    reply = rep;
  });
  QElapsedTimer timer;
  timer.start();
  while (!reply && timer.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->value.toString(), "done");
  EXPECT_EQ(replyThread, mainThread);
}

TEST_F(MethodChannelTest, AnswerThatNeverComesBecomesNoAnswerAtTheLimit) {
  std::optional<MethodResult> parked;
  messenger.setHandler("t/park", [&](const MethodCall&, const MethodResult& r) { parked = r; });
  auto reply = call(messenger, "t/park", "m", {}, 50ms);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->kind, MethodReply::Kind::NoAnswer);
  parked->success(1);  // too late: ignored, no crash
  QCoreApplication::processEvents();
}

TEST_F(MethodChannelTest, DroppedCallIsAnsweredNoAnswerAtOnce) {
  messenger.setHandler("t/drop", [](const MethodCall&, const MethodResult&) {});
  auto reply = call(messenger, "t/drop", "m", {}, MethodMessenger::kNoLimit);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->kind, MethodReply::Kind::NoAnswer);
}

TEST_F(MethodChannelTest, ThrowingHandlerBecomesAnErrorReply) {
  messenger.setHandler(
      "t/throw", [](const MethodCall&, const MethodResult&) { throw std::runtime_error("boom"); });
  auto reply = call(messenger, "t/throw", "m");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->kind, MethodReply::Kind::Error);
  EXPECT_EQ(reply->errorMessage, "boom");
}

TEST_F(MethodChannelTest, AnswerAfterTheMessengerIsGoneIsDropped) {
  std::optional<MethodResult> parked;
  bool called = false;
  {
    MethodMessenger local;
    local.setHandler("t/late", [&](const MethodCall&, const MethodResult& r) { parked = r; });
    local.invokeMethod("t/late", "m", {}, [&](const MethodReply&) { called = true; });
    QCoreApplication::processEvents();
    ASSERT_TRUE(parked);
  }
  parked->success(1);
  parked.reset();
  QCoreApplication::processEvents();
  EXPECT_FALSE(called);
}

}  // namespace
