// Replies the client must turn into the right value or error, and the bytes it sends.

#include <gtest/gtest.h>

#include <limits>

#include "bridge/api.h"
#include "core/bridge/argument_buffer.h"
#include "core/bridge/bridge_errors.h"
#include "fake_core.h"
#include "zt_bridge/core_lib_api.h"

namespace zt::app {
namespace {

using testing::errorOf;
using testing::FakeCore;
using testing::replyBytes;
using testing::wireBytes;

namespace op = bridge::client::op;

constexpr int32_t kDeletionRefusal = op::DeletionRefusal::kId;
constexpr int32_t kEncryptFile = op::EncryptFile::kId;
constexpr int32_t kGetDnsConfig = op::GetDnsConfig::kId;
constexpr int32_t kNewScanToken = op::NewScanToken::kId;
constexpr int32_t kSetAppDataDir = op::SetAppDataDir::kId;
constexpr int32_t kRunTraceroute = op::RunTraceroute::kId;

class RepliesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { FakeCore::startBridge(); }
  void TearDown() override { FakeCore::instance().clearReplies(); }
  FakeCore& fake = FakeCore::instance();
};

TEST_F(RepliesTest, AnUnknownReplyActionFailsTheCall) {
  fake.setReply(kGetDnsConfig, QByteArray(1, '\x07'));
  const auto async = errorOf<BridgeReplyError>(api::getDnsConfig());
  ASSERT_TRUE(async);
  EXPECT_STREQ(async->what(), "Unsupported message (action=7)");

  fake.setReply(kNewScanToken, QByteArray(1, '\x07'));
  try {
    api::newScanToken();
    FAIL() << "action 7 was accepted";
  } catch (const BridgeReplyError& error) {
    EXPECT_STREQ(error.what(), "Unsupported message (action=7)");
  }
}

TEST_F(RepliesTest, MalformedUtf8FailsTheCallAndTheSyncReplyIsStillReleased) {
  const QByteArray badText("\x00\x01\x02\x00\x00\x00\xC3\x28", 8);  // success, present, 2 bytes
  fake.setReply(kDeletionRefusal, badText);
  const int32_t freedBefore = fake.freedSyncReplies();
  EXPECT_THROW(api::deletionRefusal(QStringLiteral("/tmp")), bridge::client::WireFormatError);
  EXPECT_EQ(fake.freedSyncReplies(), freedBefore + 1);

  fake.setReply(kGetDnsConfig, QByteArray("\x00\x01\x00\x00\x00\x02\x00\x00\x00\xC3\x28", 11));
  const auto async = errorOf<bridge::client::WireFormatError>(api::getDnsConfig());
  EXPECT_TRUE(async);
}

TEST_F(RepliesTest, AReplyWithBytesAfterItsValueFails) {
  fake.setReply(kNewScanToken, replyBytes(0, quint64{5}, quint8{9}));
  EXPECT_THROW(api::newScanToken(), bridge::client::WireFormatError);
}

TEST_F(RepliesTest, AnErrorReplyWithoutAnErrorValueCarriesTheRawBytes) {
  fake.setReply(kGetDnsConfig, QByteArray("\x01\xAB\x10", 3));
  const auto error = errorOf<BridgeReplyError>(api::getDnsConfig());
  ASSERT_TRUE(error);
  const QString message = QString::fromUtf8(error->what());
  EXPECT_TRUE(message.contains(QStringLiteral("get_dns_config"))) << message.toStdString();
  EXPECT_TRUE(message.endsWith(QStringLiteral("01 ab 10"))) << message.toStdString();
}

TEST_F(RepliesTest, OperationsWithAnErrorValueThrowIt) {
  const EncryptorFailureData failure(QStringLiteral("wrongPassword"), {QStringLiteral("a")},
                                     QStringLiteral("Wrong password"));
  fake.setReply(kEncryptFile, replyBytes(1, failure));
  const auto thrown = errorOf<EncryptorFailureData>(
      api::encryptFile(QStringLiteral("/in"), QStringLiteral("/out"), QStringLiteral("pw")));
  ASSERT_TRUE(thrown);
  EXPECT_EQ(thrown->code(), QStringLiteral("wrongPassword"));
  EXPECT_EQ(thrown->args(), QStringList{QStringLiteral("a")});
  EXPECT_EQ(thrown->message(), QStringLiteral("Wrong password"));

  fake.setReply(kRunTraceroute, replyBytes(1, MissingToolData(QStringLiteral("traceroute"))));
  const auto missing = errorOf<MissingToolData>(api::runTraceroute(QStringLiteral("127.0.0.1")));
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->program(), QStringLiteral("traceroute"));

  fake.setReply(kSetAppDataDir, replyBytes(1, QStringLiteral("Invalid data folder.")));
  try {
    api::setAppDataDir(QStringLiteral("x"));
    FAIL() << "the error reply was not thrown";
  } catch (const CoreTextError& error) {
    EXPECT_EQ(error.text(), QStringLiteral("Invalid data folder."));
  }
}

TEST_F(RepliesTest, APanicReplyBecomesACorePanic) {
  fake.setReply(kGetDnsConfig, replyBytes(3, QStringLiteral("boom")));
  const auto panic = errorOf<CorePanic>(api::getDnsConfig());
  ASSERT_TRUE(panic);
  EXPECT_EQ(panic->message(), QStringLiteral("boom"));
  EXPECT_STREQ(panic->what(), "CorePanic(boom)");
}

TEST_F(RepliesTest, ArgumentsGoInWireOrderWithTheFixedValues) {
  const QString longPath = QStringLiteral("/") + QString(3000, QLatin1Char('d'));
  struct Case {
    const char* name;
    std::function<void()> call;
    int32_t id;
    QByteArray expected;
  };
  const auto text = [](const char* value) { return QString::fromUtf8(value); };
  const Case cases[] = {
      {"findAppLeftovers", [&] { api::findAppLeftovers(text("com.x"), text("X")); },
       op::FindAppLeftovers::kId, wireBytes(text("com.x"), text("X"))},
      {"killProcess", [] { api::killProcess(42, true); }, op::KillProcess::kId,
       wireBytes(quint32{42}, true)},
      {"setStartupItemEnabled", [&] { api::setStartupItemEnabled(text("/p"), false); },
       op::SetStartupItemEnabled::kId, wireBytes(text("/p"), false)},
      {"findDuplicates",
       [&] { api::findDuplicates(longPath, std::numeric_limits<quint64>::max(), true); },
       op::FindDuplicates::kId, wireBytes(longPath, std::numeric_limits<quint64>::max(), true)},
      {"scanLargeFiles", [&] { api::scanLargeFiles(text("/r"), 5); }, op::ScanLargeFiles::kId,
       wireBytes(text("/r"), quint64{5}, quint32{500})},
      {"runTraceroute", [&] { api::runTraceroute(text("host")); }, op::RunTraceroute::kId,
       wireBytes(text("host"), quint8{30})},
      {"scanPorts",
       [&] {
         api::scanPorts(text("h"), {22, 65535}, 1000);
       },
       op::ScanPorts::kId,
       wireBytes(text("h"), QList<quint16>{22, 65535}, quint32{1000}, quint32{100})},
      {"shredFiles",
       [&] {
         api::shredFiles({text("/a"), text("/é")}, 3);
       },
       op::ShredFiles::kId, wireBytes(QStringList{text("/a"), text("/é")}, quint32{3})},
  };
  for (const Case& c : cases) {
    c.call();
    EXPECT_EQ(fake.lastFunction(), c.id) << c.name;
    EXPECT_EQ(fake.lastArguments().toHex(), c.expected.toHex()) << c.name;
  }
}

TEST_F(RepliesTest, ToolCommandsAndBaselinesGoBackAsTheyArrived) {
  const ToolCommandData command(QStringLiteral("docker"), QStringLiteral("image rm"), {},
                                std::nullopt, 1234);
  api::runToolCommand(command);
  EXPECT_EQ(fake.lastArguments(), wireBytes(command));

  const QList<FileIntegrityEntry> baseline{{QStringLiteral("/etc/hosts"), "ab", 1, 2}};
  api::checkFileIntegrity(baseline, {QStringLiteral("/etc/hosts")}, 77);
  EXPECT_EQ(fake.lastArguments(),
            wireBytes(baseline, QStringList{QStringLiteral("/etc/hosts")}, quint64(77)));
}

// The fake core with one entry that cannot be looked up.
class LibraryWithout : public OpenedLibrary {
 public:
  explicit LibraryWithout(const char* missing)
      : real_(systemLibraryLoader().open(QStringLiteral(ZT_FAKE_CORE))), missing_(missing) {}
  void* symbol(const char* name) override {
    if (std::string_view(name) == missing_) throw BridgeArgumentError(QStringLiteral("no entry"));
    return real_->symbol(name);
  }
  QString debugText() const override { return real_->debugText(); }

 private:
  std::shared_ptr<OpenedLibrary> real_;
  std::string_view missing_;
};

TEST_F(RepliesTest, AFailingSynchronousDispatchBecomesACorePanic) {
  CoreLibApi api(
      std::make_shared<CoreLibBinding>(std::make_shared<LibraryWithout>("core_dispatch_sync")));
  try {
    api.newScanToken();
    FAIL() << "the call went through without its entry";
  } catch (const CorePanic& panic) {
    EXPECT_TRUE(panic.message().startsWith(QStringLiteral("EXECUTE_SYNC_ABORT no entry ")))
        << panic.message().toStdString();
  }
}

TEST(ArgumentBuffers, AreHandedOverOnce) {
  ArgumentBuffer buffer(bridge::client::WireWriter::kHeapAllocator);
  buffer.writer().putU64(1);
  const ArgumentBlock block = buffer.handOver();
  EXPECT_EQ(block.length, 8);
  EXPECT_GE(block.capacity, 8);
  EXPECT_THROW(buffer.handOver(), BridgeStateError);
  std::free(block.data);
}

}  // namespace
}  // namespace zt::app
