// The reporting junk scan (scan_junk_files_reporting) through the built library on a fixture home.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "bridge/wire.h"
#include "loaded_core.h"
#include "zt_bridge/core_records.h"

using namespace zt::testing;

namespace {

// HOME points at a temporary fixture home for the test's lifetime, and the XDG base folders
// take their defaults inside it.
class FixtureHome {
 public:
  FixtureHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zt-junk-XXXXXX").string();
    home_ = ::mkdtemp(pattern.data());
    for (const auto* name : kVariables) {
      if (const char* old = std::getenv(name)) previous_[name] = old;
      ::unsetenv(name);
    }
    ::setenv("HOME", home_.c_str(), 1);
  }
  ~FixtureHome() {
    for (const auto* name : kVariables) {
      if (const auto old = previous_.find(name); old != previous_.end()) {
        ::setenv(name, old->second.c_str(), 1);
      } else {
        ::unsetenv(name);
      }
    }
    std::error_code ignored;
    std::filesystem::remove_all(home_, ignored);
  }
  std::filesystem::path file(const std::string& relative, std::size_t bytes, std::int64_t mtime) {
    const auto path = home_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << std::string(bytes, 'x');
    timespec times[2] = {{mtime, 0}, {mtime, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
    return path;
  }

 private:
  static constexpr const char* kVariables[] = {"HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME",
                                               "XDG_DATA_HOME", "XDG_STATE_HOME"};
  std::filesystem::path home_;
  std::map<std::string, std::string> previous_;
};

Bytes u32Bytes(std::uint32_t value) {
  return Bytes{static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
               static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

Bytes textList(const std::vector<std::string>& texts) {
  Bytes out = u32Bytes(static_cast<std::uint32_t>(texts.size()));
  for (const auto& text : texts) out = concat({out, textBytes(text)});
  return out;
}

template <class Record>
Record decoded(const Bytes& message) {
  EXPECT_EQ(message.at(0), 0);
  zt::bridge::WireReader in(message.data() + 1, message.size() - 1, message.size() - 1);
  Record record;
  decode(in, record);
  in.expect_end();
  return record;
}

std::int64_t days_ago(int days) {
  return static_cast<std::int64_t>(::time(nullptr)) - days * 86400;
}

class JunkScanStream : public ::testing::Test {
 protected:
  void SetUp() override { PostRecorder::instance().reset(); }
  LoadedCore& core = LoadedCore::shared();
  PostRecorder& recorder = PostRecorder::instance();
  FixtureHome home;
};

}  // namespace

TEST_F(JunkScanStream, RecordsStreamThenTheFinalRecordCarriesTheResult) {
  const std::int64_t logModified = days_ago(5);
  const auto log = home.file(".local/state/log/app.log", 30, logModified);
  home.file("Library/Mail/V10/box/msg", 70, days_ago(1));
  const Bytes arguments =
      concat({textList({"appCache", "logs", "windowsOld", "mail"}), u32Bytes(24), Bytes{0},
              u32Bytes(7), u64Bytes(0), textBytes("+611")});
  core.callAsync(kScanJunkFilesReporting, 612, arguments);
  ASSERT_EQ(recorder.waitFor(612, 1), std::vector<Bytes>{reply(0)});
  const auto items = recorder.waitFor(611, 3);
  ASSERT_GE(items.size(), 3u);
  EXPECT_EQ(items.back(), Bytes{2});  // the stream closed before the reply
  const auto first = decoded<zt::bridge::JunkScanProgressData>(items.front());
  EXPECT_EQ(first.entriesRead, 1u);
  EXPECT_FALSE(first.result);
  const auto last = decoded<zt::bridge::JunkScanProgressData>(items[items.size() - 2]);
  ASSERT_TRUE(last.result);
  EXPECT_EQ(last.currentPath, "");
  // The final record carries the counter of the last intermediate record sent (a slow
  // scan may send more than one).
  const auto lastSent = decoded<zt::bridge::JunkScanProgressData>(items[items.size() - 3]);
  EXPECT_FALSE(lastSent.result);
  EXPECT_EQ(last.entriesRead, lastSent.entriesRead);
  const auto& result = *last.result;
  ASSERT_EQ(result.categories.size(), 3u);
  EXPECT_EQ(result.categories[0].category, "userCache");
  EXPECT_EQ(result.categories[1].category, "logs");
  ASSERT_EQ(result.categories[1].files.size(), 1u);
  const auto& entry = result.categories[1].files[0];
  EXPECT_EQ(entry.path, log.string());
  EXPECT_EQ(entry.description, "User logs: app.log");
  EXPECT_EQ(entry.descriptionCode, "userLogs");
  EXPECT_EQ(entry.modified, static_cast<std::uint64_t>(logModified));
  EXPECT_EQ(result.categories[2].category, "mail");
  EXPECT_EQ(result.categories[2].files.at(0).description, "Mail.app data (V10)");
  EXPECT_EQ(result.totalBytes, 100u);
  EXPECT_EQ(result.totalFiles, 2u);
  // Every file the scan measured, counted to the end (the mail folder's and the log).
  EXPECT_EQ(last.filesCounted, 2u);
  EXPECT_EQ(last.bytesCounted, 100u);
}

TEST_F(JunkScanStream, ATokenCancelledBeforeTheCallEndsWithAnEmptyResultAndCounterZero) {
  home.file(".local/state/log/app.log", 30, days_ago(5));
  const Bytes issued = core.callSync(kNewScanToken, {});
  const Bytes token(issued.begin() + 1, issued.end());
  core.callSync(kCancelScan, token);
  const Bytes arguments = concat(
      {textList({"logs", "mail"}), u32Bytes(0), Bytes{0}, u32Bytes(0), token, textBytes("+615")});
  core.callAsync(kScanJunkFilesReporting, 616, arguments);
  ASSERT_EQ(recorder.waitFor(616, 1), std::vector<Bytes>{reply(0)});
  const auto items = recorder.waitFor(615, 2);
  ASSERT_EQ(items.size(), 2u);
  const auto last = decoded<zt::bridge::JunkScanProgressData>(items[0]);
  EXPECT_EQ(last.entriesRead, 0u);
  ASSERT_TRUE(last.result);
  EXPECT_TRUE(last.result->categories.empty());
  EXPECT_EQ(items[1], Bytes{2});
}

TEST_F(JunkScanStream, ThePlainScanAnswersTheSameResult) {
  home.file(".local/state/log/app.log", 30, days_ago(5));
  const Bytes arguments = concat({textList({"logs"}), u32Bytes(0), Bytes{0}, u32Bytes(0)});
  core.callAsync(kScanJunkFiles, 613, arguments);
  const auto replies = recorder.waitFor(613, 1);
  ASSERT_EQ(replies.size(), 1u);
  const auto result = decoded<zt::bridge::ScanResultData>(replies[0]);
  ASSERT_EQ(result.categories.size(), 1u);
  EXPECT_EQ(result.totalFiles, 1u);
  EXPECT_EQ(result.totalBytes, 30u);
}

TEST_F(JunkScanStream, AToolCommandOutsideTheAllowListIsRefusedInBand) {
  zt::bridge::WireWriter out;
  encode(out, zt::bridge::ToolCommandData{"rm", "-rf", {"/"}, std::nullopt, 0});
  core.callAsync(kRunToolCommand, 614, Bytes(out.data(), out.data() + out.size()));
  const auto replies = recorder.waitFor(614, 1);
  ASSERT_EQ(replies.size(), 1u);
  const auto result = decoded<zt::bridge::ToolCommandResultData>(replies[0]);
  EXPECT_FALSE(result.succeeded);
  EXPECT_EQ(result.failureCode, "notAllowed");
  EXPECT_EQ(result.command, "rm -rf /");
}
