#include "operations/progress_stream.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "bridge/scan_tokens.h"
#include "support/posted_records.h"

namespace {

using namespace zt;
using Bytes = std::vector<std::uint8_t>;

using Posted = zt::testing::PostedMessage;

template <class Record>
Posted item(std::int64_t port, const Record& record) {
  bridge::WireWriter out;
  out.put_u8(bridge::kReplySuccess);
  bridge::encode(out, record);
  return {port, Bytes(out.data(), out.data() + out.size())};
}

class ProgressStream : public ::testing::Test {
 protected:
  ProgressStream() { zt::testing::catch_posted_messages(); }
  std::vector<Posted> posted() { return zt::testing::posted_messages(); }
};

constexpr std::int64_t kPort = 5150;
const Posted kClose{kPort, Bytes{bridge::kReplyCloseStream}};

TEST_F(ProgressStream, JunkScanSendsItsProgressThenTheFinalRecordThenCloses) {
  bridge::cancel_scan_token(99);
  auto state = operations::make_streaming_state(bridge::ProgressSink::open(kPort), 99, true);
  operations::run_progress_stream(
      std::move(state),
      [](operations::ProgressStreamState held) {
        auto reporting = operations::junk_scan_reporting(held);
        EXPECT_TRUE(bridge::scan_token_is_cancelled(reporting.cancelToken));
        reporting.sendProgress(64, {}, "/Users/a/Library/Caches/x");
        reporting.sendProgress(128, {40, 9000}, "/Users/a/Library/Caches/y");
        return std::uint64_t{7};
      },
      std::uint64_t{0},
      [](std::uint64_t bytes, std::uint64_t entries) {
        bridge::ScanResultData result{};
        result.totalBytes = bytes;
        return bridge::JunkScanProgressData{entries, "", result};
      });
  EXPECT_FALSE(bridge::scan_token_is_cancelled(99));

  bridge::ScanResultData result{};
  result.totalBytes = 7;
  EXPECT_EQ(
      posted(),
      (std::vector<Posted>{
          item(kPort, bridge::JunkScanProgressData{64, "/Users/a/Library/Caches/x", std::nullopt}),
          item(kPort, bridge::JunkScanProgressData{128, "/Users/a/Library/Caches/y", std::nullopt,
                                                   40, 9000}),
          item(kPort, bridge::JunkScanProgressData{128, "", result}), kClose}));
}

TEST_F(ProgressStream, AFailedCleanStillEndsWithItsFallbackResult) {
  auto state = operations::make_streaming_state(bridge::ProgressSink::open(kPort), 5, false);
  bridge::CleanResultData fallback{0, 0, 1, {"Task panicked"}, {}, true, std::nullopt};
  operations::run_progress_stream(
      std::move(state),
      [](operations::ProgressStreamState held) -> bridge::CleanResultData {
        operations::clean_progress_sender(held)(10, 1, "/tmp/a");
        throw std::runtime_error("the walk failed");
      },
      fallback,
      [](bridge::CleanResultData cleaned, std::uint64_t) {
        return bridge::CleanProgressData{cleaned.freedBytes, 3, "", cleaned};
      });
  EXPECT_EQ(posted(), (std::vector<Posted>{
                          item(kPort, bridge::CleanProgressData{10, 1, "/tmp/a", std::nullopt}),
                          item(kPort, bridge::CleanProgressData{0, 3, "", fallback}), kClose}));
}

TEST_F(ProgressStream, ProjectScanReportingSendsProjectRecords) {
  auto state = operations::make_streaming_state(bridge::ProgressSink::open(kPort), 0, true);
  operations::project_scan_reporting(state).sendProgress(3, {2, 10}, "/src/app");
  EXPECT_EQ(state.entries_read(), 3u);
  EXPECT_EQ(posted(), (std::vector<Posted>{item(
                          kPort, bridge::ProjectScanProgressData{3, "/src/app", std::nullopt})}));
}

}  // namespace
