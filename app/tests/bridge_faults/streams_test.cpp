// Ports, progress streams and the facade's draining of them, with the fake core posting
// the items from its own thread.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "bridge/api.h"
#include "core/bridge/bridge_errors.h"
#include "core/bridge/bridge_service.h"
#include "core/bridge/port_registry.h"
#include "fake_core.h"
#include "zt_bridge/client_operations.h"

namespace zt::app {
namespace {

using testing::drainEvents;
using testing::errorOf;
using testing::FakeCore;
using testing::LogCapture;
using testing::replyBytes;
using testing::valueOf;
using testing::wireBytes;
namespace op = bridge::client::op;

// ---- Ports ------------------------------------------------------------------------------

std::atomic<int> finalised{0};
void countFinalised(void*) { ++finalised; }

zt_message messageWith(const QByteArray& bytes) {
  return {reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<int32_t>(bytes.size()),
          nullptr, &countFinalised};
}

TEST(Ports, MessagesFromAnotherThreadArriveInOrderAndAreFinalisedOnce) {
  PortRegistry& ports = PortRegistry::instance();
  QList<quint8> received;
  const qint64 port =
      ports.open([&](qint64, const PostedMessage& message) { received << message.data()[0]; });
  static const QByteArray bytes = [] {
    QByteArray all;
    for (int i = 0; i < 200; ++i) all.append(static_cast<char>(i));
    return all;
  }();
  finalised = 0;
  std::thread poster([&] {
    for (int i = 0; i < 200; ++i) {
      zt_message message{reinterpret_cast<const uint8_t*>(bytes.constData()) + i, 1, nullptr,
                         &countFinalised};
      EXPECT_TRUE(PortRegistry::post(port, &message));
    }
  });
  poster.join();
  EXPECT_TRUE(testing::spinUntil([&] { return received.size() == 200; }));
  for (int i = 0; i < received.size(); ++i) EXPECT_EQ(received[i], i);
  EXPECT_EQ(finalised.load(), 200);
  ports.close(port);
}

TEST(Ports, AClosedPortRefusesAndDropsWhatWasQueued) {
  PortRegistry& ports = PortRegistry::instance();
  int delivered = 0;
  const qint64 port = ports.open([&](qint64, const PostedMessage&) { ++delivered; });
  const QByteArray bytes("\x00", 1);
  finalised = 0;
  zt_message queued = messageWith(bytes);
  EXPECT_TRUE(PortRegistry::post(port, &queued));
  ports.close(port);
  zt_message late = messageWith(bytes);
  EXPECT_FALSE(PortRegistry::post(port, &late));  // refused: the core keeps and frees it
  zt_message unknown = messageWith(bytes);
  EXPECT_FALSE(PortRegistry::post(port + 1000, &unknown));
  drainEvents();
  EXPECT_EQ(delivered, 0);
  EXPECT_EQ(finalised.load(), 1);  // only the accepted message
}

// ---- Streams ----------------------------------------------------------------------------

// The stream port a streaming call sent as its last argument (decimal text).
qint64 sinkPortOfLastCall(int leadingBytes) {
  const QByteArray arguments = FakeCore::instance().lastArguments();
  bridge::client::WireReader in(arguments);
  for (int i = 0; i < leadingBytes; ++i) in.readU8();
  return in.readText().toLongLong();
}

// scan_projects(roots: [], idle_days: u32, cancel_token: u64, sink)
constexpr int kProjectArgumentsBeforeSink = 4 + 4 + 8;

ProjectScanProgressData projectProgress(quint64 entries) {
  return {entries, QStringLiteral("/p/") + QString::number(entries), std::nullopt};
}

class StreamsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { FakeCore::startBridge(); }
  void TearDown() override { FakeCore::instance().clearReplies(); }
  FakeCore& fake = FakeCore::instance();
};

TEST_F(StreamsTest, ItemsPostedBeforeTheListenerArriveAllAndInOrder) {
  auto stream = api::scanProjects({}, 30, 0);
  const qint64 port = sinkPortOfLastCall(kProjectArgumentsBeforeSink);
  for (quint64 i = 1; i <= 3; ++i) ASSERT_TRUE(fake.post(port, replyBytes(0, projectProgress(i))));
  ASSERT_TRUE(fake.post(port, QByteArray(1, '\x02')));
  drainEvents();

  QList<quint64> entries;
  bool done = false;
  stream.listen(
      {.onItem = [&](const ProjectScanProgressData& item) { entries << item.entriesRead(); },
       .onError = [](std::exception_ptr) { ADD_FAILURE() << "the stream failed"; },
       .onDone = [&] { done = true; }});
  EXPECT_EQ(entries, (QList<quint64>{1, 2, 3}));
  EXPECT_TRUE(done);
  EXPECT_FALSE(fake.post(port, replyBytes(0, projectProgress(4))));  // the port is closed
}

TEST_F(StreamsTest, AnErrorItemEndsTheStreamAndLaterMessagesAreDropped) {
  auto stream = api::scanProjects({}, 30, 0);
  const qint64 port = sinkPortOfLastCall(kProjectArgumentsBeforeSink);
  QList<quint64> entries;
  QString error;
  stream.listen(
      {.onItem = [&](const ProjectScanProgressData& item) { entries << item.entriesRead(); },
       .onError =
           [&](std::exception_ptr e) {
             try {
               std::rethrow_exception(e);
             } catch (const CoreException& exception) {
               error = exception.message();
             }
           },
       .onDone = [] { ADD_FAILURE() << "the stream ended without its error"; }});
  const int32_t finalisedBefore = fake.finalisedCount();
  ASSERT_TRUE(fake.post(port, replyBytes(0, projectProgress(1))));
  ASSERT_TRUE(fake.post(port, replyBytes(0, projectProgress(2))));
  ASSERT_TRUE(fake.post(port, replyBytes(1, QStringLiteral("disk gone"))));
  const bool lateAccepted = fake.post(port, replyBytes(0, projectProgress(3)));
  drainEvents();
  EXPECT_EQ(entries, (QList<quint64>{1, 2}));
  EXPECT_EQ(error, QStringLiteral("disk gone"));
  EXPECT_EQ(fake.finalisedCount(), finalisedBefore + 3 + (lateAccepted ? 1 : 0));
}

// ---- The facade -------------------------------------------------------------------------

// scan_junk_files_reporting(categories: ["logs"], u32, bool, u32, u64, sink)
constexpr int kJunkArgumentsBeforeSink = 4 + 4 + 4 + 4 + 1 + 4 + 8;
// clean_junk_files(paths: ["/a"], bool, u64, sink)
constexpr int kCleanArgumentsBeforeSink = 4 + 4 + 2 + 1 + 8;

ScanResultData scanResult(const QString& category) {
  return {{CategoryScanResult(category, {}, 10, {})}, 10, 0, 5};
}

JunkScanProgressData junkProgress(quint64 entries, std::optional<ScanResultData> result = {}) {
  return {entries, QStringLiteral("/x"), std::move(result), entries * 10, entries * 100};
}

TEST_F(StreamsTest, AScanDeliversItsProgressAndReturnsTheLastResult) {
  QList<quint64> progress;
  QList<quint64> files;
  auto scan = BridgeService::scanJunkFilesReporting(
      {.categories = {QStringLiteral("logs")}, .onProgress = [&](const JunkScanProgressData& item) {
         progress << item.entriesRead();
         files << item.filesCounted();
       }});
  EXPECT_EQ(
      fake.lastArguments().left(kJunkArgumentsBeforeSink),
      wireBytes(QStringList{QStringLiteral("logs")}, quint32{1}, false, quint32{7}, quint64{0}));
  const qint64 port = sinkPortOfLastCall(kJunkArgumentsBeforeSink);
  for (quint64 i = 1; i <= 3; ++i) fake.post(port, replyBytes(0, junkProgress(i)));
  fake.post(port, replyBytes(0, junkProgress(4, scanResult(QStringLiteral("userCache")))));
  fake.post(port, replyBytes(0, junkProgress(5, scanResult(QStringLiteral("logs")))));
  fake.post(port, QByteArray(1, '\x02'));

  const ScanResultData result = valueOf(scan);
  // The records with a result reach the callback too: theirs are the scan's final counts.
  EXPECT_EQ(progress, (QList<quint64>{1, 2, 3, 4, 5}));
  EXPECT_EQ(files.last(), 50u);
  ASSERT_EQ(result.categories().size(), 1);
  EXPECT_EQ(result.categories().first().category(), QStringLiteral("logs"));
}

TEST_F(StreamsTest, StreamsThatEndWithoutAResultFailWithTheirOwnText) {
  struct Case {
    std::function<QFuture<void>()> start;
    int argumentsBeforeSink;
    QByteArray progress;
    const char* expected;
  };
  const auto discard = [](auto future) { return QFuture<void>(future.then([](auto) {})); };
  const Case cases[] = {
      {[&] { return discard(BridgeService::scanJunkFilesReporting({.categories = {"logs"}})); },
       kJunkArgumentsBeforeSink, replyBytes(0, junkProgress(1)),
       "The core ended a scan without its result"},
      {[&] { return discard(BridgeService::cleanJunkFiles({.paths = {"/a"}})); },
       kCleanArgumentsBeforeSink,
       replyBytes(0, CleanProgressData(0, 1, QStringLiteral("/a"), std::nullopt)),
       "The core ended a clean without its result"},
      {[&] { return discard(BridgeService::scanProjects({.roots = {}})); },
       kProjectArgumentsBeforeSink, replyBytes(0, projectProgress(1)),
       "The core ended a project scan without its result"},
  };
  for (const Case& c : cases) {
    QFuture<void> future = c.start();
    const qint64 port = sinkPortOfLastCall(c.argumentsBeforeSink);
    fake.post(port, c.progress);
    fake.post(port, QByteArray(1, '\x02'));
    const auto error = errorOf<BridgeStateError>(future);
    ASSERT_TRUE(error) << c.expected;
    EXPECT_STREQ(error->what(), c.expected);
  }
}

TEST_F(StreamsTest, ACleanWithDefaultsGoesToTheTrashAndIsLogged) {
  LogCapture log;
  auto clean = BridgeService::cleanJunkFiles({.paths = {QStringLiteral("/a")}});
  EXPECT_EQ(fake.lastArguments().left(kCleanArgumentsBeforeSink),
            wireBytes(QStringList{QStringLiteral("/a")}, true, quint64{0}));
  const CleanResultData result(100, 1, 1, {QStringLiteral("Blocked: /b (protected)")},
                               {QStringLiteral("/a")}, true, std::nullopt, 1,
                               {QStringLiteral("/b")});
  const qint64 port = sinkPortOfLastCall(kCleanArgumentsBeforeSink);
  fake.post(port, replyBytes(0, CleanProgressData(100, 1, QStringLiteral("/a"), result)));
  fake.post(port, QByteArray(1, '\x02'));
  EXPECT_EQ(valueOf(clean).freedBytes(), 100u);
  EXPECT_EQ(log.lines, (QStringList{"INFO [Cleaner] Clean: 1 removed (to the Trash), 1 failed",
                                    "INFO [Cleaner] Moved to Trash: /a",
                                    "WARNING [Cleaner] Not removed: Blocked: /b (protected)"}));
}

TEST_F(StreamsTest, ACleanThatFailsAfterRemovalsStillLeavesALogLine) {
  LogCapture log;
  auto clean = BridgeService::cleanJunkFiles({.paths = {QStringLiteral("/a"), QStringLiteral("/b")},
                                              .toTrash = false,
                                              .source = QStringLiteral("Files"),
                                              .action = QStringLiteral("Delete duplicates"),
                                              .cancelToken = 9});
  const qint64 port = sinkPortOfLastCall(4 + 2 * (4 + 2) + 1 + 8);
  fake.post(port, replyBytes(0, CleanProgressData(4096, 1, QStringLiteral("/a"), std::nullopt)));
  fake.post(port, replyBytes(1, QStringLiteral("disk gone")));
  const auto error = errorOf<CoreException>(clean);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->message(), QStringLiteral("disk gone"));
  EXPECT_EQ(log.lines,
            QStringList{"WARNING [Files] Delete duplicates: ended with an error after 1 "
                        "items (4096 bytes freed, permanently): CoreException(disk gone)"});
}

// Emptying the Trash deletes for good: every entry that went, and every failure, is logged.
TEST_F(StreamsTest, EmptyingTheTrashIsLogged) {
  LogCapture log;
  fake.setReply(op::EmptyTrash::kId,
                replyBytes(0, EmptyTrashData(7, {"/h/.local/share/Trash/files/a"},
                                             {"/v/.Trash-1000/files is a link or not a folder: "
                                              "nothing in it was removed"},
                                             {"/v/.Trash-1000"}, {"linkOrNotFolder"})));
  const auto emptied = valueOf(BridgeService::emptyTrash());
  EXPECT_EQ(emptied.keptTrashes(), QStringList{"/v/.Trash-1000"});
  EXPECT_EQ(emptied.keptReasons(), QStringList{"linkOrNotFolder"});
  EXPECT_EQ(log.lines,
            (QStringList{"INFO [Maintenance] Empty Trash: 1 removed (permanently), 1 failed",
                         "INFO [Maintenance] Deleted permanently: /h/.local/share/Trash/files/a",
                         "WARNING [Maintenance] Not removed: /v/.Trash-1000/files is a link or "
                         "not a folder: nothing in it was removed"}));
}

TEST_F(StreamsTest, UninstallAndToolCommandsAreLogged) {
  LogCapture log;
  fake.setReply(
      op::UninstallApp::kId,
      replyBytes(0, UninstallResultData(5, 1, 0, {}, {"/Applications/X.app"}, true, {}, {})));
  const auto uninstall =
      valueOf(BridgeService::uninstallApp(QString(), "/Applications/X.app", {}, true));
  EXPECT_EQ(uninstall.removedCount(), 1u);

  fake.setReply(op::RunToolCommand::kId,
                replyBytes(0, ToolCommandResultData("docker image rm abc", "docker", false,
                                                    std::nullopt, 1, 0, QString())));
  const JunkFileEntry item("/var/lib/docker/abc", 10, 0, "Image", "dockerImage", {}, 0,
                           std::nullopt, {"/var/lib/docker/abc-layers"},
                           ToolCommandData("docker", "image rm", {"abc"}, std::nullopt, 10));
  valueOf(BridgeService::runToolCommand(item, QStringLiteral("Docker image abc")));
  EXPECT_EQ(log.lines,
            (QStringList{
                "INFO [Apps] Uninstall: 1 removed (to the Trash), 0 failed",
                "INFO [Apps] Moved to Trash: /Applications/X.app",
                "WARNING [Cleaner] Docker image abc: command \"docker image rm abc\" failed "
                "(failed, exit code 1)",
                "WARNING [Cleaner] Not removed: /var/lib/docker/abc (docker image rm abc, failed)",
                "WARNING [Cleaner] Not removed: /var/lib/docker/abc-layers (docker image rm abc, "
                "failed)"}));
}

TEST_F(StreamsTest, FindDuplicatesSendsItsDefaults) {
  BridgeService::findDuplicates({.path = QStringLiteral("/d")});
  EXPECT_EQ(fake.lastFunction(), op::FindDuplicates::kId);
  EXPECT_EQ(fake.lastArguments(), wireBytes(QStringLiteral("/d"), quint64{1048576}, false));
}

}  // namespace
}  // namespace zt::app
