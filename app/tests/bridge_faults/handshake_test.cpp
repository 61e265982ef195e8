// Loading and the handshake: the library search, hash mismatch, missing entries, double
// initialisation and a failing init_app, each with a CoreLib of its own.

#include <gtest/gtest.h>

#include <QSet>

#include "core/bridge/bridge_errors.h"
#include "core/bridge/core_lib.h"
#include "core/bridge/core_library_locator.h"
#include "fake_core.h"
#include "zt_bridge/client_operations.h"

namespace zt::app {
namespace {

using testing::errorOf;
using testing::failureOf;
using testing::FakeCore;

class HandshakeTest : public ::testing::Test {
 protected:
  void TearDown() override {
    FakeCore::instance().setContentHash(bridge::client::kContentHash);
    FakeCore::instance().clearReplies();
  }
};

TEST_F(HandshakeTest, ADifferentContentHashStopsBeforeAnyDispatch) {
  FakeCore& fake = FakeCore::instance();
  const qint32 coreHash = bridge::client::kContentHash ^ 1;
  fake.setContentHash(coreHash);
  const int32_t dispatchedBefore = fake.dispatchCount();

  CoreLib coreLib;
  const auto error = errorOf<BridgeStateError>(
      coreLib.init(systemLibraryLoader().open(QStringLiteral(ZT_FAKE_CORE))));
  ASSERT_TRUE(error);
  const QString message = QString::fromUtf8(error->what());
  const auto clientAt = message.indexOf(QString::number(bridge::client::kContentHash));
  const auto coreAt = message.indexOf(QString::number(coreHash));
  EXPECT_GE(clientAt, 0) << message.toStdString();
  EXPECT_GT(coreAt, clientAt) << message.toStdString();
  EXPECT_EQ(fake.dispatchCount(), dispatchedBefore);
  EXPECT_FALSE(coreLib.isInitialized());
}

TEST_F(HandshakeTest, AMissingEntryIsAnArgumentErrorThatSaysWhatItMeans) {
  struct Case {
    const char* library;
    const char* entry;
  };
  for (const Case& c : {Case{ZT_FAKE_CORE_WITHOUT_HASH, "core_content_hash"},
                        Case{ZT_FAKE_CORE_WITHOUT_POST, "core_store_post_function"}}) {
    CoreLib coreLib;
    const auto error = errorOf<BridgeArgumentError>(
        coreLib.init(systemLibraryLoader().open(QString::fromUtf8(c.library))));
    ASSERT_TRUE(error) << c.entry;
    const QString message = QString::fromUtf8(error->what());
    EXPECT_TRUE(message.contains(QString::fromUtf8(c.entry))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("usually means"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("by open(") + QString::fromUtf8(c.library) +
                                 QLatin1Char(')')))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("Stack trace:"))) << message.toStdString();
    EXPECT_FALSE(coreLib.isInitialized());
  }
}

TEST_F(HandshakeTest, InitialisingTwiceFailsAndChangesNothing) {
  auto library = systemLibraryLoader().open(QStringLiteral(ZT_FAKE_CORE));
  CoreLib coreLib;
  ASSERT_EQ(failureOf(coreLib.init(library)), nullptr);
  const auto again = errorOf<BridgeStateError>(coreLib.init(library));
  ASSERT_TRUE(again);
  EXPECT_STREQ(again->what(), "The bridge must not be initialised twice");
  EXPECT_TRUE(coreLib.isInitialized());
}

TEST_F(HandshakeTest, AFailedInitAppLeavesTheBridgeUsable) {
  FakeCore& fake = FakeCore::instance();
  fake.setReply(bridge::client::op::InitApp::kId,
                testing::replyBytes(3, QStringLiteral("init failed")));
  fake.setReply(bridge::client::op::NewScanToken::kId, testing::replyBytes(0, quint64{41}));
  CoreLib coreLib;
  const auto error =
      errorOf<CorePanic>(coreLib.init(systemLibraryLoader().open(QStringLiteral(ZT_FAKE_CORE))));
  ASSERT_TRUE(error);
  EXPECT_EQ(error->message(), QStringLiteral("init failed"));
  ASSERT_TRUE(coreLib.isInitialized());
  EXPECT_EQ(coreLib.api().newScanToken(), 41u);
}

TEST_F(HandshakeTest, ClientFunctionsOfAnUninitialisedBridgeSendNothing) {
  FakeCore& fake = FakeCore::instance();
  const int32_t dispatchedBefore = fake.dispatchCount();
  CoreLib coreLib;
  EXPECT_THROW(coreLib.api(), BridgeStateError);
  EXPECT_THROW(coreLib.runCoreInitializers(), BridgeStateError);
  EXPECT_EQ(fake.dispatchCount(), dispatchedBefore);
}

// ---- Locating the library ---------------------------------------------------------------

class RecordingLoader : public LibraryLoader {
 public:
  struct Library : OpenedLibrary {
    explicit Library(QString path) : path(std::move(path)) {}
    void* symbol(const char*) override { return nullptr; }
    QString debugText() const override { return QStringLiteral("by open(") + path + ')'; }
    QString path;
  };

  std::shared_ptr<OpenedLibrary> open(const QString& path) override {
    opened << path;
    if (unloadable.contains(path)) throw BridgeArgumentError(QStringLiteral("cannot load ") + path);
    return std::make_shared<Library>(path);
  }
  bool exists(const QString& path) override {
    checked << path;
    return existing.contains(path);
  }

  QSet<QString> existing;
  QSet<QString> unloadable;
  QStringList opened;
  QStringList checked;
};

QString debugTextOf(const std::shared_ptr<OpenedLibrary>& library) { return library->debugText(); }

TEST(CoreLibraryLocation, TheVariableIsTheOnlyPlaceTriedWhenSet) {
  RecordingLoader loader;
  loader.existing = {QStringLiteral("/app/bin/") + coreLibraryFileName()};
  EXPECT_EQ(debugTextOf(openCoreLibrary(loader, QStringLiteral("/opt/core.so"), "/app/bin")),
            QStringLiteral("by open(/opt/core.so)"));

  loader.unloadable = {QStringLiteral("/broken/core.so")};
  EXPECT_THROW(openCoreLibrary(loader, QStringLiteral("/broken/core.so"), "/app/bin"),
               BridgeArgumentError);
  EXPECT_EQ(loader.opened, (QStringList{"/opt/core.so", "/broken/core.so"}));
  EXPECT_TRUE(loader.checked.isEmpty());
}

TEST(CoreLibraryLocation, ApplicationFoldersAreSearchedInOrderAndNothingElse) {
  const QString beside = QStringLiteral("/app/bin/") + coreLibraryFileName();
  const QString lib = QStringLiteral("/app/lib/") + coreLibraryFileName();
  struct Case {
    std::optional<QString> variable;
    QSet<QString> existing;
    QString expected;
  };
  const Case cases[] = {
      {std::nullopt, {beside, lib}, beside},
      {QString(), {lib}, lib},  // an empty variable counts as unset
      {std::nullopt, {lib}, lib},
  };
  for (const Case& c : cases) {
    RecordingLoader loader;
    loader.existing = c.existing;
    EXPECT_EQ(debugTextOf(openCoreLibrary(loader, c.variable, QStringLiteral("/app/bin"))),
              QStringLiteral("by open(") + c.expected + ')');
  }

  RecordingLoader none;
  try {
    openCoreLibrary(none, std::nullopt, QStringLiteral("/app/bin"));
    FAIL() << "a library was opened from nowhere";
  } catch (const BridgeArgumentError& error) {
    EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QStringLiteral("ZELMOR_TARVO_CORE_LIB")));
  }
  EXPECT_EQ(none.checked, (QStringList{beside, lib}));
  EXPECT_TRUE(none.opened.isEmpty());
}

TEST(CoreLibraryLocation, AnExistingCandidateThatDoesNotLoadEndsTheSearch) {
  RecordingLoader loader;
  const QString beside = QStringLiteral("/app/bin/") + coreLibraryFileName();
  loader.existing = {beside, QStringLiteral("/app/lib/") + coreLibraryFileName()};
  loader.unloadable = {beside};
  EXPECT_THROW(openCoreLibrary(loader, std::nullopt, QStringLiteral("/app/bin")),
               BridgeArgumentError);
  EXPECT_EQ(loader.opened, QStringList{beside});
}

}  // namespace
}  // namespace zt::app
