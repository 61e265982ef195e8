// Asynchronous operations, streams and posting through the built library.

#include <gtest/gtest.h>
#include <malloc.h>

#include <string>
#include <utility>

#include "loaded_core.h"

using namespace zt::testing;

namespace {

std::string panicText(const Bytes& message) {
  if (message.size() < 5 || message[0] != 3) return "<not a panic>";
  return std::string(message.begin() + 5, message.end());
}

class AsyncReplies : public ::testing::Test {
 protected:
  void SetUp() override { PostRecorder::instance().reset(); }
  LoadedCore& core = LoadedCore::shared();
  PostRecorder& recorder = PostRecorder::instance();
};

}  // namespace

TEST_F(AsyncReplies, OneTrailingByteIsAPanicAndNoLookupRuns) {
  const Bytes arguments = concat({textBytes("example.org"), textBytes("A"), Bytes{0}});
  core.callAsync(kDnsLookup, 501, arguments);
  const auto replies = recorder.waitFor(501, 1);
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(panicText(replies[0]), "the arguments end at offset 20, but the call carries 21 bytes");
}

TEST_F(AsyncReplies, ACountBeyondTheDataFailsAtTheFirstMissingElement) {
  // paths: a count of 1,000,000 texts followed by three of them.
  const Bytes arguments = concat({Bytes{0, 0, 0, 0}, Bytes{0x40, 0x42, 0x0F, 0x00}, textBytes("/a"),
                                  textBytes("/b"), textBytes("/c")});
  core.callAsync(kCheckFileIntegrity, 502, arguments);
  const auto replies = recorder.waitFor(502, 1);
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(panicText(replies[0]),
            "cannot read a count at offset 26: the argument buffer holds 26 bytes");
}

// A path argument is an escaped name: a lone backslash is none, and the call fails whole
// before anything runs.
TEST_F(AsyncReplies, APathThatIsNoEscapedNameFailsTheCall) {
  const Bytes arguments =
      concat({Bytes{0, 0, 0, 0}, Bytes{1, 0, 0, 0}, textBytes("/etc/a\\b"), u64Bytes(0)});
  core.callAsync(kCheckFileIntegrity, 504, arguments);
  const auto replies = recorder.waitFor(504, 1);
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(panicText(replies[0]), "a path that is no escaped name in a text ending at offset 20");
}

TEST_F(AsyncReplies, AnEmptyIntegrityCheckAnswersNoChangesAndFullCoverageOnItsPort) {
  core.callAsync(kCheckFileIntegrity, 503, concat({Bytes{0, 0, 0, 0, 0, 0, 0, 0}, u64Bytes(0)}));
  // No changes, then the coverage: the folder was read, nothing unreadable or left unwalked;
  // then no file untracked.
  const Bytes noChanges =
      concat({Bytes{0, 0, 0, 0}, Bytes{0}, u64Bytes(0), u64Bytes(0), u64Bytes(0)});
  EXPECT_EQ(recorder.waitFor(503, 1), std::vector<Bytes>{reply(0, noChanges)});
}

TEST_F(AsyncReplies, ApplicationOperationsAnswerOnTheirPorts) {
  core.callAsync(kLinuxUninstallPlan, 507, textBytes("/usr/share/applications/x.desktop"));
  EXPECT_EQ(recorder.waitFor(507, 1), std::vector<Bytes>{reply(0, Bytes{0})});

  // Nothing to remove: an empty result that echoes the Trash choice.
  const Bytes nothing = concat({textBytes("Foo"), textBytes(""), Bytes{0, 0, 0, 0}, Bytes{1}});
  core.callAsync(kUninstallApp, 508, nothing);
  const Bytes empty = concat({u64Bytes(0), Bytes{0, 0, 0, 0}, Bytes{0, 0, 0, 0}, Bytes{0, 0, 0, 0},
                              Bytes{0, 0, 0, 0}, Bytes{1}, textBytes(""), textBytes("")});
  EXPECT_EQ(recorder.waitFor(508, 1), std::vector<Bytes>{reply(0, empty)});
}

TEST_F(AsyncReplies, InitAppSucceedsTwice) {
  // A copy of its own: init_app turns on stack traces, which the exact panic texts of the
  // other tests leave out.
  auto fresh = LoadedCore::freshCopy();
  fresh->callAsync(kInitApp, 504, {});
  EXPECT_EQ(recorder.waitFor(504, 1), std::vector<Bytes>{reply(0)});
  fresh->callAsync(kInitApp, 505, {});
  EXPECT_EQ(recorder.waitFor(505, 1), std::vector<Bytes>{reply(0)});
}

TEST_F(AsyncReplies, AStreamClosesItsSinkBeforeTheReplyArrives) {
  // scan_projects over a root that does not exist: its final record and the close of its
  // stream come before the reply.
  const Bytes arguments = concat(
      {Bytes{1, 0, 0, 0}, textBytes("/src"), Bytes{30, 0, 0, 0}, u64Bytes(0), textBytes("+42")});
  core.callAsync(kScanProjects, 506, arguments);
  const auto replies = recorder.waitFor(506, 1);
  ASSERT_EQ(replies.size(), 1u);
  std::vector<std::int64_t> order;
  for (const auto& message : recorder.all()) order.push_back(message.port);
  EXPECT_EQ(order, (std::vector<std::int64_t>{42, 42, 506}));
  const auto stream = recorder.waitFor(42, 2);
  ASSERT_EQ(stream.size(), 2u);
  EXPECT_EQ(stream[1], Bytes{2});
}

TEST_F(AsyncReplies, AnUnreadableSinkSendsNothingToTheStream) {
  for (const std::string sink : {"", "12a", "+", "9223372036854775808"}) {
    recorder.reset();
    const Bytes arguments =
        concat({Bytes{0, 0, 0, 0}, Bytes{30, 0, 0, 0}, u64Bytes(0), textBytes(sink)});
    core.callAsync(kScanProjects, 507, arguments);
    const auto replies = recorder.waitFor(507, 1);
    ASSERT_EQ(replies.size(), 1u) << sink;
    EXPECT_EQ(panicText(replies[0]), "cannot read the stream port number from \"" + sink + "\"");
    EXPECT_EQ(recorder.all().size(), 1u) << sink;
  }
}

TEST_F(AsyncReplies, EveryAcceptedMessageIsFinalisedOnce) {
  core.callAsync(kDnsLookup, 508, Bytes{1});
  recorder.waitFor(508, 1);
  EXPECT_EQ(recorder.finalisedCount(), recorder.all().size());
}

TEST_F(AsyncReplies, ARefusedReplyIsFreedWithAWarning) {
  recorder.closePort(509);
  ::testing::internal::CaptureStdout();
  core.callAsync(kDnsLookup, 509, Bytes{1});
  const std::string output = ::testing::internal::GetCapturedStdout();
  EXPECT_TRUE(recorder.all().empty());
  // No log route is installed in this copy (init_app runs only in fresh copies), so the
  // warning goes to standard output.
  EXPECT_NE(output.find("a reply for port 509 was not delivered"), std::string::npos) << output;
}

TEST_F(AsyncReplies, RepliesAfterTheLastShutdownCallbackAreDroppedQuietly) {
  auto fresh = LoadedCore::freshCopy();
  zt_shutdown_fn first = fresh->shutdownCallback();
  zt_shutdown_fn second = fresh->shutdownCallback();
  first(nullptr);
  fresh->callAsync(kDnsLookup, 510, Bytes{1});
  EXPECT_EQ(recorder.waitFor(510, 1).size(), 1u);  // one registration still stands
  second(nullptr);
  ::testing::internal::CaptureStdout();
  fresh->callAsync(kDnsLookup, 511, Bytes{1});
  EXPECT_EQ(fresh->callSync(kNewScanToken, {}).size(), 9u);  // sync calls still work
  const std::string output = ::testing::internal::GetCapturedStdout();
  EXPECT_TRUE(recorder.waitFor(511, 1, std::chrono::milliseconds(200)).empty());
  EXPECT_EQ(output, "");
}

TEST(Messaging, InitMessagingChecksTheTable) {
  LoadedCore& core = LoadedCore::shared();
  EXPECT_EQ(core.initMessaging(nullptr), ZT_MESSAGING_NO_TABLE);
  zt_messaging_api old{0, sizeof(zt_messaging_api), &PostRecorder::post};
  EXPECT_EQ(core.initMessaging(&old), ZT_MESSAGING_VERSION_MISMATCH);
  zt_messaging_api current{ZT_MESSAGING_API_VERSION, sizeof(zt_messaging_api), &PostRecorder::post};
  EXPECT_EQ(core.initMessaging(&current), ZT_MESSAGING_OK);
}

TEST(Messaging, BufferResizeKeepsTheBytesAndZeroesTheRest) {
  LoadedCore& core = LoadedCore::shared();
  std::uint8_t* buffer = core.bufferNew(4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(buffer[i], 0);
  buffer[0] = 9;
  buffer[3] = 7;
  buffer = core.bufferResize(buffer, 4, 64);
  EXPECT_EQ(buffer[0], 9);
  EXPECT_EQ(buffer[3], 7);
  for (int i = 4; i < 64; ++i) EXPECT_EQ(buffer[i], 0) << i;
  core.bufferFree(buffer, 64);
}

// The allocator's own accounting tells whether the core gave a delivered buffer back: a block
// this large is always mapped on its own, and the mapped total drops by it when it is freed.
TEST(Messaging, DeliveredOutputWithoutAWaitingOperationIsFreed) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "AddressSanitizer's allocator keeps no such accounting; its leak check "
                  "reports a buffer that is never freed at exit";
#endif
  LoadedCore& core = LoadedCore::shared();
  constexpr std::int32_t kLarge = 64 << 20;
  const std::pair<std::int32_t, std::int32_t> deliveries[] = {
      {kLarge, 3}, {kLarge, 0}, {kLarge, kLarge}, {kLarge, kLarge + 1}, {kLarge, -1}};
  for (const auto& [capacity, length] : deliveries) {
    const auto before = mallinfo2().hblkhd;
    std::uint8_t* buffer = core.bufferNew(capacity);
    ASSERT_GE(mallinfo2().hblkhd, before + static_cast<std::size_t>(capacity));
    core.deliverOutput(77, buffer, capacity, length);
    EXPECT_EQ(mallinfo2().hblkhd, before) << "length " << length;
  }
}

using ContractDeathTest = ::testing::Test;

TEST(ContractDeathTest, ASyncIdOnTheAsyncEntryAbortsTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  LoadedCore& core = LoadedCore::shared();
  EXPECT_DEATH(core.callAsync(kNewScanToken, 600, {}), "internal error.*new_scan_token");
  EXPECT_DEATH(core.callSync(kCheckFileIntegrity, {}), "internal error.*check_file_integrity");
  for (std::int32_t id : {0, -1, zt::bridge::kOperationCount + 1}) {
    EXPECT_DEATH(core.callSync(id, {}), "names no operation") << id;
    EXPECT_DEATH(core.callAsync(id, 601, {}), "names no operation") << id;
  }
}
