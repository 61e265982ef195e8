// Hostile argument buffers. Seeded mutations of every operation's valid encoding go through
// the dispatch entries of the core; each call that does not decode must answer exactly one
// panic carrying the decoder's failure, before the entry returns and from the caller's
// thread (so no task was started), open no stream, and leave the core's state alone.

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "zelmor_tarvo_core.h"
#include "zt_bridge/client_operations.h"
#include "zt_bridge/core_arguments.h"

namespace core = zt::bridge;
namespace client = zt::bridge::client;
namespace op = zt::bridge::client::op;

namespace {

using Bytes = std::vector<std::uint8_t>;

// ---- Valid encodings --------------------------------------------------------------------
// Samples that would be harmless even if an operation ran: paths that do not exist, a
// process number above any the system hands out.

template <class T>
struct Sample;

template <class T>
T sample() {
  return Sample<T>::make();
}

template <class T>
requires std::is_integral_v<T>
struct Sample<T> {
  static T make() {
    if constexpr (std::is_same_v<T, bool>) {
      return true;
    } else if constexpr (sizeof(T) < 4) {
      return T{7};
    } else {
      return T{2'000'000'000};
    }
  }
};

template <>
struct Sample<double> {
  static double make() { return 1.5; }
};

template <>
struct Sample<QString> {
  static QString make() { return QStringLiteral("/nonexistent/zt-decoding-é"); }
};

template <class T>
struct Sample<QList<T>> {
  static QList<T> make() { return {sample<T>(), sample<T>()}; }
};

template <class T>
struct Sample<std::optional<T>> {
  static std::optional<T> make() { return sample<T>(); }
};

template <>
struct Sample<client::ToolCommandData> {
  static client::ToolCommandData make() {
    return {QStringLiteral("zt-no-such-tool"), QStringLiteral("clean"), sample<QList<QString>>(),
            sample<QString>(), 42};
  }
};

template <>
struct Sample<client::FileIntegrityEntry> {
  static client::FileIntegrityEntry make() {
    return {sample<QString>(), QStringLiteral("ab12"), 10, 20};
  }
};

template <class Item>
struct Sample<client::SinkOf<Item>> {
  static client::SinkOf<Item> make() { return {}; }
};

constexpr std::int64_t kSinkPort = 9'001;

template <class T>
void put(client::WireWriter& out, const T& value) {
  encode(out, value);
}

template <class Item>
void put(client::WireWriter& out, const client::SinkOf<Item>&) {
  out.putText(QString::number(kSinkPort));
}

template <class Params>
Bytes encoded() {
  return std::apply(
      [](const auto&... kinds) {
        client::WireWriter out;
        (put(out, sample<std::decay_t<decltype(kinds)>>()), ...);
        return Bytes(out.data(), out.data() + out.size());
      },
      Params{});
}

struct Operation {
  std::int32_t id;
  client::OperationMode mode;
  Bytes valid;
};

template <class... Ops>
std::vector<Operation> operations() {
  return {Operation{Ops::kId, Ops::kMode, encoded<typename Ops::Params>()}...};
}

const std::vector<Operation>& everyOperation() {
  static const auto all = operations<
      op::CancelScan, op::CheckFileIntegrity, op::CleanJunkFiles, op::ComputeFileChecksums,
      op::ComputeFileIntegrity, op::DecryptFile, op::DeletionRefusal, op::DnsLookup,
      op::EncryptFile, op::FindAppLeftovers, op::FindDuplicates, op::GetActiveConnections,
      op::GetAppDataDir, op::GetBatteryInfo, op::GetCoreVersion, op::GetDetailedMetrics,
      op::GetDeviceName, op::GetDevicePlatform, op::GetDiskHealth, op::GetDnsConfig,
      op::GetPlatformInfo, op::GetPrivacyPermissions, op::GetProcessList, op::GetStartupItems,
      op::GetSystemInfo, op::GetWifiInfo, op::InitApp, op::IsScanCancelled, op::KillProcess,
      op::LinuxUninstallPlan, op::NewScanToken, op::RunSecurityAudit, op::RunToolCommand,
      op::RunTraceroute, op::ScanDiskUsage, op::ScanInstalledApps, op::ScanJunkFiles,
      op::ScanJunkFilesReporting, op::ScanLargeFiles, op::ScanMalwareHeuristics,
      op::ScanMalwareHeuristicsCancellable, op::ScanNearbyNetworks, op::ScanNetworkDevices,
      op::ScanOrphanedData, op::ScanPorts, op::ScanProjects, op::SetAppDataDir,
      op::SetCleanerProjectRoots, op::SetStartupItemEnabled, op::ShredFiles, op::UninstallApp,
      op::EmptyTrash, op::RunToolCommandCancellable>();
  return all;
}

// ---- Mutations ----------------------------------------------------------------------------

// One call as the client would hand it over: the block's bytes, its capacity and the data
// length (either may be negative, which no honest client sends).
struct Call {
  Bytes bytes;
  std::int32_t capacity = 0;
  std::int32_t length = 0;
};

class Mutator {
 public:
  explicit Mutator(std::uint32_t seed) : random_(seed) {}

  Call mutate(const Bytes& valid) {
    Bytes bytes = valid;
    const int edits = 1 + pick(3);
    for (int i = 0; i < edits; ++i) edit(bytes);
    Call call{bytes, size(bytes), size(bytes)};
    switch (pick(8)) {
      case 0:
        call.length = -1 - pick(std::numeric_limits<std::int32_t>::max());
        break;
      case 1:
        call.capacity = -1 - pick(8);
        break;
      case 2:
        call.length = pick(call.capacity + 1);  // data shorter than the block
        break;
      case 3:
        call.length = call.capacity + 1 + pick(16);  // data beyond the block
        break;
      default:
        break;
    }
    return call;
  }

 private:
  int pick(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
  std::uint8_t anyByte() { return static_cast<std::uint8_t>(pick(256)); }
  static std::int32_t size(const Bytes& bytes) { return static_cast<std::int32_t>(bytes.size()); }
  std::size_t at(const Bytes& bytes, int extra = 0) {
    return static_cast<std::size_t>(pick(size(bytes) + extra));
  }

  void edit(Bytes& bytes) {
    switch (pick(7)) {
      case 0:  // a byte changed
        if (!bytes.empty()) bytes[at(bytes)] = anyByte();
        break;
      case 1:  // a byte inserted
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at(bytes, 1)), anyByte());
        break;
      case 2:  // a byte removed
        if (!bytes.empty()) bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at(bytes)));
        break;
      case 3:  // cut short
        bytes.resize(at(bytes, 1));
        break;
      case 4:  // bytes added at the end
        for (int n = 1 + pick(5); n > 0; --n) bytes.push_back(anyByte());
        break;
      case 5:  // a count that the data does not hold, or a negative one
        overwrite(bytes, kCounts[static_cast<std::size_t>(pick(kCounts.size()))]);
        break;
      default:  // a sequence that is not UTF-8
        overwrite(bytes, kNotUtf8[static_cast<std::size_t>(pick(kNotUtf8.size()))]);
        break;
    }
  }

  void overwrite(Bytes& bytes, const Bytes& pattern) {
    if (bytes.size() < pattern.size()) return;
    const auto start = at(bytes, 1 - static_cast<int>(pattern.size()));
    std::copy(pattern.begin(), pattern.end(), bytes.begin() + static_cast<std::ptrdiff_t>(start));
  }

  inline static const std::vector<Bytes> kCounts{{0xFF, 0xFF, 0xFF, 0x7F},
                                                 {0x40, 0x42, 0x0F, 0x00},
                                                 {0xFF, 0xFF, 0xFF, 0xFF},
                                                 {0x03, 0, 0, 0}};
  inline static const std::vector<Bytes> kNotUtf8{
      {0xFF}, {0xC3, 0x28}, {0xED, 0xA0, 0x80}, {0xF4, 0x90, 0x80, 0x80}, {0xC0, 0xAF}};

  std::mt19937 random_;
};

// What decoding alone says of a call: the failure text, or nothing when it decodes. A
// negative capacity or length is a broken contract whatever the bytes.
std::optional<std::string> decodingFailure(std::int32_t id, const Call& call) {
  if (call.capacity < 0 || call.length < 0) return std::string("the call carries a negative");
  core::WireReader in(call.bytes.data(), static_cast<std::size_t>(call.capacity),
                      static_cast<std::size_t>(call.length));
  try {
    core::kArgumentChecks[id - 1](in);
  } catch (const core::WireError& error) {
    return std::string(error.what());
  }
  return std::nullopt;
}

// ---- The recording post function ----------------------------------------------------------

struct Posted {
  std::int64_t port;
  Bytes bytes;
  std::thread::id thread;
};

std::mutex postedLock;
std::vector<Posted> posted;

bool record(std::int64_t port, zt_message* message) {
  {
    std::lock_guard lock(postedLock);
    posted.push_back(
        {port, Bytes(message->data, message->data + message->length), std::this_thread::get_id()});
  }
  if (message->finalizer != nullptr) message->finalizer(message->owner);
  return true;
}

std::vector<Posted> takePosted() {
  std::lock_guard lock(postedLock);
  return std::exchange(posted, {});
}

std::uint8_t* handOver(const Call& call) {
  const std::int32_t size = static_cast<std::int32_t>(call.bytes.size());
  std::uint8_t* block = core_buffer_new(size);
  if (size > 0) std::memcpy(block, call.bytes.data(), call.bytes.size());
  return block;
}

// The text of a panic reply, or nothing when the bytes are not one.
std::optional<std::string> panicText(const Bytes& reply) {
  if (reply.size() < 5 || reply[0] != client::kReplyPanic) return std::nullopt;
  try {
    client::WireReader in(reply.data() + 1, static_cast<qsizetype>(reply.size() - 1));
    const QString text = in.readText();
    if (!in.atEnd()) return std::nullopt;
    return text.toStdString();
  } catch (const client::WireFormatError&) {
    return std::nullopt;
  }
}

Bytes syncReply(std::int32_t id, const Call& call) {
  const zt_sync_reply answer = core_dispatch_sync(id, handOver(call), call.capacity, call.length);
  Bytes reply(answer.data, answer.data + answer.length);
  core_free_sync_reply(answer.data, answer.length);
  return reply;
}

std::uint64_t tokenOf(const Bytes& reply) {
  std::uint64_t token = 0;
  for (std::size_t i = reply.size(); i > 1; --i) token = (token << 8) | reply[i - 1];
  return token;
}

constexpr std::int64_t kReplyPort = 77;
constexpr int kMutationsPerOperation = 3000;

class HostileArguments : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { core_store_post_function(&record); }
};

TEST_F(HostileArguments, EveryOperationIsListedWithAValidEncoding) {
  ASSERT_EQ(everyOperation().size(), static_cast<std::size_t>(core::kOperationCount));
  for (std::size_t i = 0; i < everyOperation().size(); ++i) {
    const Operation& operation = everyOperation()[i];
    EXPECT_EQ(operation.id, static_cast<std::int32_t>(i + 1));
    const auto size = static_cast<std::int32_t>(operation.valid.size());
    EXPECT_EQ(decodingFailure(operation.id, {operation.valid, size, size}), std::nullopt)
        << core::kOperations[i].name;
  }
}

TEST_F(HostileArguments, UndecodableCallsAnswerOnePanicAndRunNothing) {
  const std::string folderBefore = [&] {
    const auto reply = syncReply(op::GetAppDataDir::kId, {});
    return std::string(reply.begin(), reply.end());
  }();
  const std::uint64_t tokenBefore = tokenOf(syncReply(op::NewScanToken::kId, {}));
  takePosted();

  for (const Operation& operation : everyOperation()) {
    const std::string_view name = core::kOperations[operation.id - 1].name;
    Mutator mutator(static_cast<std::uint32_t>(operation.id) * 7919u);
    int refused = 0;
    for (int round = 0; round < kMutationsPerOperation; ++round) {
      const Call call = mutator.mutate(operation.valid);
      const auto failure = decodingFailure(operation.id, call);
      if (!failure) continue;  // still a valid call: it would run for real
      ++refused;
      std::optional<std::string> text;
      if (operation.mode == client::OperationMode::Sync) {
        text = panicText(syncReply(operation.id, call));
        EXPECT_TRUE(takePosted().empty()) << name << " round " << round;
      } else {
        core_dispatch_async(operation.id, kReplyPort, handOver(call), call.capacity, call.length);
        const auto messages = takePosted();
        ASSERT_EQ(messages.size(), 1u) << name << " round " << round;
        EXPECT_EQ(messages[0].port, kReplyPort) << name;
        EXPECT_EQ(messages[0].thread, std::this_thread::get_id()) << name;
        text = panicText(messages[0].bytes);
      }
      ASSERT_TRUE(text) << name << " round " << round;
      EXPECT_TRUE(text->starts_with(*failure)) << name << ": " << *text << " / " << *failure;
    }
    // Most mutations break a call; the few that do not are left alone.
    EXPECT_GT(refused, kMutationsPerOperation / 2) << name;
  }

  // No mutated call of the synchronous operations changed what the core holds.
  const auto folderAfter = syncReply(op::GetAppDataDir::kId, {});
  EXPECT_EQ(std::string(folderAfter.begin(), folderAfter.end()), folderBefore);
  EXPECT_EQ(tokenOf(syncReply(op::NewScanToken::kId, {})), tokenBefore + 1);
}

}  // namespace
