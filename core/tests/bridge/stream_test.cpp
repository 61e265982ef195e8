// A progress stream end to end inside the core: items from blocking work, the final
// record, the close message on the sink's port, then the reply on the call's port.

#include <gtest/gtest.h>

#include <future>

#include "bridge/executor.h"
#include "bridge/posting.h"
#include "loaded_core.h"
#include "zt_bridge/core_records.h"

using namespace zt::bridge;
using zt::testing::Bytes;
using zt::testing::PostRecorder;

namespace {

Bytes item(const ProjectScanProgressData& record) {
  WireWriter out;
  out.put_u8(kReplySuccess);
  encode(out, record);
  return Bytes(out.data(), out.data() + out.size());
}

}  // namespace

TEST(ProgressStream, ItemsFinalRecordAndCloseComeBeforeTheReply) {
  PostRecorder::instance().reset();
  store_post_function(&PostRecorder::post);
  constexpr std::int64_t kSinkPort = 42;
  constexpr std::int64_t kReplyPort = 700;
  TaskRuntime runtime(2);
  const ProjectScanProgressData finalRecord{9, "", std::vector<IdleProjectData>{}};

  auto sink = ProgressSink::open(kSinkPort);
  runtime.spawn([&runtime, sink = std::move(sink), finalRecord]() mutable {
    runtime
        .spawn_blocking([shared = sink]() mutable {
          for (std::uint64_t entries = 1; entries <= 3; ++entries) {
            emit_progress_record(*shared, ProjectScanProgressData{entries, "/p", std::nullopt});
          }
          shared.reset();
          return 0;
        })
        .wait();
    emit_progress_record(*sink, finalRecord);
    sink.reset();
    WireWriter success;
    success.put_u8(kReplySuccess);
    post_reply(kReplyPort, std::move(success));
  });

  ASSERT_EQ(PostRecorder::instance().waitFor(kReplyPort, 1).size(), 1u);
  std::vector<Bytes> expected;
  for (std::uint64_t entries = 1; entries <= 3; ++entries) {
    expected.push_back(item({entries, "/p", std::nullopt}));
  }
  expected.push_back(item(finalRecord));
  expected.push_back(Bytes{kReplyCloseStream});
  EXPECT_EQ(PostRecorder::instance().waitFor(kSinkPort, 5), expected);
  const auto all = PostRecorder::instance().all();
  ASSERT_EQ(all.size(), 6u);
  EXPECT_EQ(all.back().port, kReplyPort);
}

TEST(ProgressStream, AnItemTheClientRefusesIsDroppedAndReported) {
  PostRecorder::instance().reset();
  store_post_function(&PostRecorder::post);
  PostRecorder::instance().closePort(43);
  auto sink = ProgressSink::open(43);
  ::testing::internal::CaptureStdout();
  EXPECT_FALSE(emit_progress_record(*sink, CleanProgressData{1, 1, "/x", std::nullopt}));
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");  // items drop without a line
  PostRecorder::instance().reset();
  EXPECT_TRUE(emit_progress_record(*sink, CleanProgressData{2, 2, "/y", std::nullopt}));
}
