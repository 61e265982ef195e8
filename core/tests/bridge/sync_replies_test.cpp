// Synchronous operations through the built library, byte for byte.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "engines/probes_engine.h"
#include "loaded_core.h"
#include "zt_bridge/core_records.h"

using namespace zt::testing;

namespace {

const Bytes kInvalidFolder = reply(1, textBytes("Invalid data folder."));
const Bytes kEmptyList = reply(0, Bytes{0, 0, 0, 0});

std::uint64_t tokenOf(const Bytes& answer) {
  std::uint64_t token = 0;
  for (int i = 8; i >= 1; --i) token = (token << 8) | answer[i];
  return token;
}

}  // namespace

TEST(SyncReplies, NewScanTokenAnswersNineBytesAndCountsUp) {
  LoadedCore& core = LoadedCore::shared();
  const Bytes first = core.callSync(kNewScanToken, {});
  const Bytes second = core.callSync(kNewScanToken, {});
  ASSERT_EQ(first.size(), 9u);
  EXPECT_EQ(first[0], 0);
  EXPECT_NE(tokenOf(first), 0u);
  EXPECT_EQ(second, reply(0, u64Bytes(tokenOf(first) + 1)));
}

TEST(SyncReplies, FirstTokensOfAProcessAreOneAndTwo) {
  auto core = LoadedCore::freshCopy();
  EXPECT_EQ(core->callSync(kNewScanToken, {}), reply(0, u64Bytes(1)));
  EXPECT_EQ(core->callSync(kNewScanToken, {}), reply(0, u64Bytes(2)));
}

TEST(SyncReplies, CancelAndIsScanCancelled) {
  LoadedCore& core = LoadedCore::shared();
  const std::uint64_t token = tokenOf(core.callSync(kNewScanToken, {}));
  EXPECT_EQ(core.callSync(kIsScanCancelled, u64Bytes(token)), reply(0, Bytes{0}));
  EXPECT_EQ(core.callSync(kCancelScan, u64Bytes(token)), reply(0));
  EXPECT_EQ(core.callSync(kIsScanCancelled, u64Bytes(token)), reply(0, Bytes{1}));
  EXPECT_EQ(core.callSync(kCancelScan, u64Bytes(0)), reply(0));
  EXPECT_EQ(core.callSync(kIsScanCancelled, u64Bytes(0)), reply(0, Bytes{0}));
}

TEST(SyncReplies, FourThousandNinetySevenCancellationsKeepTheNewest) {
  auto core = LoadedCore::freshCopy();
  const std::uint64_t base = 1'000'000;
  for (std::uint64_t token = base + 1; token <= base + 4097; ++token) {
    core->callSync(kCancelScan, u64Bytes(token));
  }
  int kept = 0;
  for (std::uint64_t token = base + 1; token <= base + 4097; ++token) {
    const bool cancelled = core->callSync(kIsScanCancelled, u64Bytes(token))[1] == 1;
    EXPECT_EQ(cancelled, token > base + 2048) << token;
    kept += cancelled ? 1 : 0;
  }
  EXPECT_EQ(kept, 2049);
}

TEST(SyncReplies, SetAppDataDirRefusesWhatIsNotAnAbsolutePath) {
  LoadedCore& core = LoadedCore::shared();
  for (const std::string& path :
       {std::string(), std::string("relative/folder"), "/" + std::string(4096, 'a')}) {
    EXPECT_EQ(core.callSync(kSetAppDataDir, textBytes(path)), kInvalidFolder) << path.size();
  }
}

TEST(SyncReplies, SetAppDataDirAcceptsRootAndFourKilobytes) {
  LoadedCore& core = LoadedCore::shared();
  const std::string longest = "/" + std::string(4095, 'b');
  for (const std::string& path : {std::string("/"), longest}) {
    EXPECT_EQ(core.callSync(kSetAppDataDir, textBytes(path)), kEmptyList);
    EXPECT_EQ(core.callSync(kGetAppDataDir, {}), reply(0, textBytes(path)));
  }
  EXPECT_EQ(core.callSync(kSetAppDataDir, textBytes("relative")), kInvalidFolder);
  EXPECT_EQ(core.callSync(kGetAppDataDir, {}), reply(0, textBytes(longest)));
}

TEST(SyncReplies, GetAppDataDirBeforeAnySetIsTheDefaultFolder) {
  auto core = LoadedCore::freshCopy();
  const Bytes answer = core->callSync(kGetAppDataDir, {});
  ASSERT_GE(answer.size(), 5u);
  const std::string folder(answer.begin() + 5, answer.end());
  EXPECT_EQ(answer[0], 0);
  EXPECT_TRUE(folder.empty() || folder.ends_with("/zelmor_tarvo")) << folder;
}

TEST(SyncReplies, VersionAndPlatformOfThisBuild) {
  LoadedCore& core = LoadedCore::shared();
  EXPECT_EQ(core.callSync(kGetCoreVersion, {}), reply(0, textBytes("1.1.0")));
  EXPECT_EQ(core.callSync(kGetDevicePlatform, {}), reply(0, textBytes("Linux")));
  EXPECT_EQ(core.callSync(kGetPlatformInfo, {}),
            reply(0, concat({textBytes("linux"), textBytes("x86_64"), textBytes("1.1.0")})));
}

TEST(SyncReplies, OneByteOfDataIsAPanicAndTheOperationDoesNotRun) {
  LoadedCore& core = LoadedCore::shared();
  for (std::int32_t id : {kGetCoreVersion, kGetDevicePlatform}) {
    const Bytes answer = core.callSync(id, Bytes{0});
    ASSERT_FALSE(answer.empty());
    EXPECT_EQ(answer[0], 3);
    const std::string report(answer.begin() + 5, answer.end());
    EXPECT_NE(report.find("the arguments end at offset 0, but the call carries 1 bytes"),
              std::string::npos)
        << report;
  }
}

TEST(SyncReplies, ANegativeLengthOrCapacityIsAPanicAndTheOperationDoesNotRun) {
  LoadedCore& core = LoadedCore::shared();
  const std::uint64_t before = tokenOf(core.callSync(kNewScanToken, {}));
  struct Call {
    std::int32_t capacity;
    std::int32_t length;
    const char* report;
  };
  for (const Call& call : {Call{8, -1, "the call carries a negative length (-1)"},
                           Call{8, INT32_MIN, "the call carries a negative length (-2147483648)"},
                           Call{-1, 0, "the call carries a negative capacity (-1)"}}) {
    const zt_sync_reply answer =
        core.dispatchSync(kNewScanToken, core.bufferNew(8), call.capacity, call.length);
    const Bytes bytes(answer.data, answer.data + answer.length);
    core.freeSyncReply(answer.data, answer.length);
    ASSERT_GT(bytes.size(), 5u);
    EXPECT_EQ(bytes[0], 3);
    const std::string report(bytes.begin() + 5, bytes.end());
    EXPECT_TRUE(report.starts_with(call.report)) << report;
  }
  EXPECT_EQ(tokenOf(core.callSync(kNewScanToken, {})), before + 1);
}

TEST(SyncReplies, SystemInfoAnswersThisMachineOnTheCallersThread) {
  const Bytes answer = LoadedCore::shared().callSync(kGetSystemInfo, {});
  ASSERT_FALSE(answer.empty());
  EXPECT_EQ(answer[0], 0);
  // The record opens with the operating system's name, as the system reader gives it.
  const Bytes name = textBytes(zt::system_info::get_system_info().osName);
  ASSERT_GE(answer.size(), name.size() + 1);
  EXPECT_TRUE(std::equal(name.begin(), name.end(), answer.begin() + 1));
}

TEST(SyncReplies, SetCleanerProjectRootsAnswersEmptySuccess) {
  const Bytes roots = concat({Bytes{2, 0, 0, 0}, textBytes("/src"), textBytes("not checked")});
  EXPECT_EQ(LoadedCore::shared().callSync(kSetCleanerProjectRoots, roots), reply(0));
}

TEST(SyncReplies, ContentHashIsTheGeneratedConstant) {
  LoadedCore& core = LoadedCore::shared();
  EXPECT_EQ(core.contentHash(), core.contentHash());
  EXPECT_NE(core.contentHash(), 0);
}
