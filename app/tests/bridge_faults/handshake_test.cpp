// Loading and the handshake: the library search, hash mismatch, missing entries, double
// initialisation and a failing init_app, each with a CoreLib of its own.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <functional>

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
    if (onOpen) onOpen(path);
    if (unloadable.contains(path)) throw BridgeArgumentError(QStringLiteral("cannot load ") + path);
    return std::make_shared<Library>(path);
  }
  bool exists(const QString& path) override {
    checked << path;
    return existing.contains(path);
  }
  std::optional<QStringList> searchFolders() override { return folders; }

  QSet<QString> existing;
  QSet<QString> unloadable;
  std::function<void(const QString&)> onOpen;  // may throw as a refusing loader does
  std::optional<QStringList> folders =
      QStringList{QStringLiteral("/app/lib"), QStringLiteral("/usr/lib")};
  QStringList opened;
  QStringList checked;
};

QString debugTextOf(const std::shared_ptr<OpenedLibrary>& library) { return library->debugText(); }

CoreLibrarySearch searchFrom(const QString& executableFolder,
                             std::optional<QString> variable = std::nullopt) {
  return {std::move(variable), executableFolder};
}

TEST(CoreLibraryLocation, TheVariableIsTheOnlyPlaceTriedWhenSet) {
  RecordingLoader loader;
  loader.existing = {QStringLiteral("/app/bin/") + coreLibraryFileName()};
  EXPECT_EQ(debugTextOf(openCoreLibrary(
                loader, searchFrom(QStringLiteral("/app/bin"), QStringLiteral("/opt/core.so")))),
            QStringLiteral("by open(/opt/core.so)"));

  loader.unloadable = {QStringLiteral("/broken/core.so"), coreLibraryFileName()};
  EXPECT_THROW(openCoreLibrary(loader, searchFrom(QStringLiteral("/app/bin"),
                                                  QStringLiteral("/broken/core.so"))),
               BridgeArgumentError);
  EXPECT_EQ(loader.opened, (QStringList{"/opt/core.so", "/broken/core.so"}));
  EXPECT_TRUE(loader.checked.isEmpty());
}

// The order: the file name through the loader's own search, the application's folders, the
// checkout's development trees (optimised before debug), the name once more. Only files that
// exist are opened, and never from the working directory.
TEST(CoreLibraryLocation, TheSearchGoesInItsOrder) {
  const QString name = coreLibraryFileName();
  const QString beside = QStringLiteral("/src/zt/stage/bin/") + name;
  const QString lib = QStringLiteral("/src/zt/stage/lib/") + name;
  const QString manifest = QStringLiteral("/src/zt/CMakeLists.txt");
  const QString optimised = QStringLiteral("/src/zt/build-bench/lib/") + name;
  const QString debug = QStringLiteral("/src/zt/build/lib/") + name;
  const QStringList kFolders{QStringLiteral("/src/zt/stage/lib"), QStringLiteral("/usr/lib")};
  struct Case {
    const char* what;
    QSet<QString> existing;
    bool byNameLoads;
    std::optional<QString> variable;
    std::optional<QStringList> loaderFolders;
    QString expected;
    QStringList opened;
  };
  const Case cases[] = {
      {"the loader finds it by name", {beside, lib}, true, {}, kFolders, name, {name}},
      {"an empty variable counts as unset", {lib}, true, QString(), kFolders, name, {name}},
      {"then beside the executable",
       {beside, lib, manifest, optimised},
       false,
       {},
       kFolders,
       beside,
       {name, beside}},
      {"then the lib folder", {lib, manifest, optimised}, false, {}, kFolders, lib, {name, lib}},
      {"then the checkout's debug tree",
       {manifest, debug},
       false,
       {},
       kFolders,
       debug,
       {name, debug}},
      {"its optimised tree before the debug one",
       {manifest, optimised, debug},
       false,
       {},
       kFolders,
       optimised,
       {name, optimised}},
      {"a tree without the checkout's manifest is none",
       {optimised, debug},
       false,
       {},
       kFolders,
       name,
       {name, name}},
      // A relative folder in the loader's list ("./" for an empty entry of a run path or of
      // LD_LIBRARY_PATH) is the working directory: the name alone is not handed to it.
      {"no search by name through the working directory",
       {beside},
       true,
       {},
       QStringList{QStringLiteral("/opt/lib"), QStringLiteral("./"), QStringLiteral("/usr/lib")},
       beside,
       {beside}},
      {"nor through a relative folder",
       {lib},
       true,
       {},
       QStringList{QStringLiteral("lib")},
       lib,
       {lib}},
      {"nor when the loader cannot say where it looks", {lib}, true, {}, std::nullopt, lib, {lib}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingLoader loader;
    loader.existing = c.existing;
    loader.folders = c.loaderFolders;
    // The last attempt by name is made to load, to see that it is the one that answers.
    int byName = 0;
    loader.onOpen = [&](const QString& path) {
      if (path == name && !c.byNameLoads && byName++ == 0) {
        throw BridgeArgumentError(QStringLiteral("cannot load ") + path);
      }
    };
    EXPECT_EQ(debugTextOf(openCoreLibrary(
                  loader, searchFrom(QStringLiteral("/src/zt/stage/bin"), c.variable))),
              QStringLiteral("by open(") + c.expected + ')');
    EXPECT_EQ(loader.opened, c.opened);
  }
}

TEST(CoreLibraryLocation, TheWalkStopsAtTheFirstCheckoutAndNeverExaminesTheRoot) {
  const QString name = coreLibraryFileName();
  RecordingLoader loader;
  loader.unloadable = {name};
  // The first folder up with the manifest has no build of the core; a higher one has.
  loader.existing = {QStringLiteral("/src/zt/tools/CMakeLists.txt"),
                     QStringLiteral("/src/zt/CMakeLists.txt"),
                     QStringLiteral("/src/zt/build/lib/") + name};
  try {
    openCoreLibrary(loader, searchFrom(QStringLiteral("/src/zt/tools/bin")));
    FAIL() << "a library was opened from above the first checkout";
  } catch (const BridgeArgumentError& error) {
    const QString message = QString::fromUtf8(error.what());
    EXPECT_TRUE(message.contains(QStringLiteral("cannot load ") + name)) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("ZELMOR_TARVO_CORE_LIB"))) << message.toStdString();
  }
  EXPECT_EQ(loader.checked, (QStringList{QStringLiteral("/src/zt/tools/bin/CMakeLists.txt"),
                                         QStringLiteral("/src/zt/tools/CMakeLists.txt"),
                                         QStringLiteral("/src/zt/tools/bin/") + name,
                                         QStringLiteral("/src/zt/tools/lib/") + name,
                                         QStringLiteral("/src/zt/tools/build-bench/lib/") + name,
                                         QStringLiteral("/src/zt/tools/build/lib/") + name}));
  // The name was tried first and once more at the end; its error ends the search.
  EXPECT_EQ(loader.opened, (QStringList{name, name}));

  // An executable in the root folder: nothing above it is examined.
  RecordingLoader atRoot;
  atRoot.unloadable = {name};
  EXPECT_THROW(openCoreLibrary(atRoot, searchFrom(QStringLiteral("/"))), BridgeArgumentError);
  EXPECT_EQ(atRoot.checked,
            (QStringList{QStringLiteral("/") + name, QStringLiteral("/lib/") + name}));
}

TEST(CoreLibraryLocation, AnExistingCandidateThatDoesNotLoadEndsTheSearch) {
  RecordingLoader loader;
  const QString beside = QStringLiteral("/app/bin/") + coreLibraryFileName();
  loader.existing = {beside, QStringLiteral("/app/lib/") + coreLibraryFileName()};
  loader.unloadable = {beside, coreLibraryFileName()};
  EXPECT_THROW(openCoreLibrary(loader, searchFrom(QStringLiteral("/app/bin"))),
               BridgeArgumentError);
  EXPECT_EQ(loader.opened, (QStringList{coreLibraryFileName(), beside}));
}

// Without the variable and with the name refused to the loader, nothing is found: the error
// says why and where the search went.
TEST(CoreLibraryLocation, ANameNotGivenToTheLoaderIsSaid) {
  RecordingLoader none;
  none.folders = QStringList{QStringLiteral("./"), QStringLiteral("/usr/lib")};
  try {
    openCoreLibrary(none, searchFrom(QStringLiteral("/app/bin")));
    FAIL() << "a library was opened from nowhere";
  } catch (const BridgeArgumentError& error) {
    const QString message = QString::fromUtf8(error.what());
    EXPECT_TRUE(message.contains(QStringLiteral("working directory"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("ZELMOR_TARVO_CORE_LIB"))) << message.toStdString();
  }
  EXPECT_TRUE(none.opened.isEmpty());
}

// The system loader tells where a name alone would be looked for from the application's
// code: the run path of its libraries holds the folder the application's library lies in.
TEST(CoreLibraryLocation, TheSystemLoaderGivesItsSearchList) {
  const std::optional<QStringList> folders = systemLibraryLoader().searchFolders();
  ASSERT_TRUE(folders);
  Dl_info self{};
  ASSERT_NE(dladdr(reinterpret_cast<void*>(&coreLibraryFileName), &self), 0);
  const QString ownFolder = QFileInfo(QFile::decodeName(self.dli_fname)).canonicalPath();
  QStringList cleaned;
  // Compared as the file system resolves them: a tree's lib/zelmor-tarvo leads to its lib/.
  for (const QString& folder : *folders) {
    const QString resolved = QFileInfo(folder).canonicalFilePath();
    cleaned << (resolved.isEmpty() ? QDir::cleanPath(folder) : resolved);
  }
  EXPECT_TRUE(cleaned.contains(ownFolder)) << cleaned.join(u' ').toStdString();
  // The run paths the build writes hold only absolute and $ORIGIN entries, which the loader
  // gives back absolute: the name alone is handed to it, and it never looks in the working
  // folder. (A relative folder in LD_LIBRARY_PATH would make it; none is set for the tests.)
  if (qEnvironmentVariableIsEmpty("LD_LIBRARY_PATH")) {
    EXPECT_FALSE(searchReachesWorkingDirectory(folders)) << cleaned.join(u' ').toStdString();
  }
}

}  // namespace
}  // namespace zt::app
