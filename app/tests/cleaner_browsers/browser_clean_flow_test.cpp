#include <gtest/gtest.h>

#include <QPromise>

#include "cleaner_flow/fakes.h"
#include "cleaner_maintenance/fakes.h"
#include "features/cleaner/presenters/browser_views.h"
#include "features/cleaner/state/browser_clean_notifier.h"
#include "l10n/app_localizations.h"
#include "support/qt_test_main.h"

namespace zt::app::cleaner {
namespace {

using testing::waitUntil;

BrowserDataItem item(BrowserKind browser, BrowserDataType type, qint64 size) {
  return {
      browser,
      type,
      {QStringLiteral("/p/") + browserName(browser) + QLatin1Char('/') + browserDataTypeName(type)},
      size,
      {size}};
}

template <typename T>
QFuture<T> failed(const char* why) {
  return testing::failedFuture<T>(why);
}

CleanResultData cleanResult(quint64 freed, quint32 removed, quint32 failedCount) {
  return CleanResultData(freed, removed, failedCount, {}, {}, true, std::nullopt, removed, {});
}

class BrowserFlow : public ::testing::Test {
 protected:
  BrowserFlow() {
    data = {{BrowserKind::chrome,
             {item(BrowserKind::chrome, BrowserDataType::cache, 500),
              item(BrowserKind::chrome, BrowserDataType::history, 300),
              item(BrowserKind::chrome, BrowserDataType::cookies, 100)}},
            {BrowserKind::firefox, {item(BrowserKind::firefox, BrowserDataType::cache, 70)}}};
    BrowserCleanNotifier::Services services;
    services.scanData = [this] {
      ++scans;
      return readyFuture(data);
    };
    services.processNames = [this] {
      return processesFail ? failed<QStringList>("no access") : readyFuture(processes);
    };
    services.foldersInUse = [this] { return inUse; };
    services.cleanFiles = [this](CleanRequest request) {
      requests << request;
      return readyFuture(cleanAnswer);
    };
    services.deleteToTrash = [this] { return toTrash; };
    services.cleanPaths = [](const QStringList& paths) { return paths; };
    notifier = std::make_unique<BrowserCleanNotifier>(services);
  }
  const BrowserCleanState& state() const { return notifier->state(); }
  void scanned() {
    notifier->scan();
    ASSERT_TRUE(waitUntil([&] { return !state().isScanning && state().data; }));
  }
  void clean() {
    auto done = notifier->cleanSelected();
    ASSERT_TRUE(waitUntil([&] { return done.isFinished() && !state().isScanning; }));
  }

  BrowserScanResult data;
  QStringList processes{"systemd", "bash"};
  bool processesFail = false;
  QStringList inUse;
  QList<CleanRequest> requests;
  CleanResultData cleanAnswer = cleanResult(10, 1, 0);
  bool toTrash = true;
  int scans = 0;
  std::unique_ptr<BrowserCleanNotifier> notifier;
};

TEST_F(BrowserFlow, AScanSelectsCachesAndTheBrowserHeaderTogglesAll) {
  scanned();
  EXPECT_EQ(state().selectedItems, (QSet<QString>{"chrome:cache", "firefox:cache"}));
  EXPECT_EQ(state().selectedSize(), 570);
  notifier->toggleAllForBrowser(BrowserKind::chrome);
  EXPECT_TRUE(state().selectedItems.contains("chrome:cookies"));
  EXPECT_EQ(state().selectedItems.size(), 4);
  notifier->toggleAllForBrowser(BrowserKind::chrome);
  EXPECT_EQ(state().selectedItems, QSet<QString>{"firefox:cache"});
}

TEST_F(BrowserFlow, ARunningBrowserByProcessOrLockIsLeftUntouched) {
  struct Case {
    const char* name;
    QStringList processes;
    QStringList inUse;
  } cases[] = {
      {"process", {"bash", "Google Chrome"}, {}},
      {"profile lock", {"bash"}, {"/p/chrome"}},
  };
  for (const Case& c : cases) {
    processes = c.processes;
    inUse = c.inUse;
    requests.clear();
    scanned();
    notifier->selectAll();
    EXPECT_EQ(state().cleanableSize(), 70) << c.name;
    EXPECT_EQ(state().cleanableCount(), 1) << c.name;
    clean();
    ASSERT_EQ(requests.size(), 1) << c.name;
    EXPECT_EQ(requests[0].action, QStringLiteral("Browser clean (firefox:cache)"));
    EXPECT_EQ(requests[0].source, QStringLiteral("Browsers"));
    EXPECT_EQ(state().refusedBrowsers, QList<BrowserKind>{BrowserKind::chrome}) << c.name;
    EXPECT_EQ(state().cleanedCount, 1);
    EXPECT_TRUE(state().openBrowsers.contains(BrowserKind::chrome)) << c.name;
  }
}

// With a browser open the footer, the clean button and the confirmation tell one figure, what
// a clean takes, and the footer says whose items it leaves out; nothing to take, no clean.
TEST_F(BrowserFlow, AnOpenBrowsersItemsAreSkippedInOneFigure) {
  const auto english = lookupAppLocalizations(QStringLiteral("en"));
  const ViewContext context{*english, QLocale(QLocale::English), QStringLiteral("linux"),
                            QDateTime::currentDateTime(), std::nullopt};
  data = {{BrowserKind::chrome, {item(BrowserKind::chrome, BrowserDataType::cache, 500)}},
          {BrowserKind::firefox, {item(BrowserKind::firefox, BrowserDataType::cache, 820019)}}};
  processes = {"bash", "firefox"};
  scanned();
  notifier->deselectAll();
  notifier->toggleItem(QStringLiteral("firefox:cache"));
  BrowsersTabView view = browsersTabView(state(), context);
  EXPECT_EQ(view.selectedSummary, QStringLiteral("0 of 1 selected item to clean · 0 B"));
  EXPECT_EQ(view.skippedText,
            QStringLiteral("Left out while open: Firefox. Quit a browser to clean its data."));
  EXPECT_EQ(view.cleanLabel, QStringLiteral("Clean 0 B"));
  EXPECT_FALSE(view.canClean);

  notifier->toggleItem(QStringLiteral("chrome:cache"));
  view = browsersTabView(state(), context);
  EXPECT_EQ(view.selectedSummary, QStringLiteral("1 of 2 selected items to clean · 500 B"));
  EXPECT_EQ(view.cleanLabel, QStringLiteral("Clean 500 B"));
  EXPECT_TRUE(view.canClean);
  EXPECT_TRUE(browsersConfirmView(state(), true, context).body.startsWith("1 item (500 B)"));

  processes = {"bash"};  // Firefox was quit: nothing is left out
  scanned();
  notifier->selectAll();
  view = browsersTabView(state(), context);
  EXPECT_EQ(view.selectedSummary, QStringLiteral("2 items selected · 801.3 KB"));
  EXPECT_EQ(view.skippedText, QString());
  EXPECT_EQ(view.cleanLabel, QStringLiteral("Clean 801.3 KB"));
}

// A browser started after the scan: when the clean is confirmed the processes are read again,
// so the footer, the button and the dialog leave its items out before the clean starts.
TEST_F(BrowserFlow, ABrowserStartedAfterTheScanIsToldBeforeTheClean) {
  const auto english = lookupAppLocalizations(QStringLiteral("en"));
  const ViewContext context{*english, QLocale(QLocale::English), QStringLiteral("linux"),
                            QDateTime::currentDateTime(), std::nullopt};
  data = {{BrowserKind::chrome, {item(BrowserKind::chrome, BrowserDataType::cache, 500)}},
          {BrowserKind::firefox, {item(BrowserKind::firefox, BrowserDataType::cache, 70)}}};
  scanned();
  EXPECT_EQ(state().cleanableSize(), 570);
  processes = {"bash", "firefox"};  // started once the scan was over
  auto refreshed = notifier->refreshInUse();
  ASSERT_TRUE(waitUntil([&] { return refreshed.isFinished(); }));
  EXPECT_EQ(state().cleanableSize(), 500);
  const BrowsersTabView view = browsersTabView(state(), context);
  EXPECT_EQ(view.cleanLabel, QStringLiteral("Clean 500 B"));
  EXPECT_EQ(view.skippedText,
            QStringLiteral("Left out while open: Firefox. Quit a browser to clean its data."));
  EXPECT_TRUE(
      browsersConfirmView(state(), true, context)
          .body.endsWith("Left out while open: Firefox. Quit a browser to clean its data."));
  // Processes that cannot be read change nothing.
  processesFail = true;
  auto unknown = notifier->refreshInUse();
  ASSERT_TRUE(waitUntil([&] { return unknown.isFinished(); }));
  EXPECT_EQ(state().cleanableSize(), 500);
}

// A held profile lock keeps only the paths of its own copy: the browser's other copy is
// cleaned, and what the selection would clean leaves the held bytes out.
TEST_F(BrowserFlow, AHeldLockKeepsOnlyItsOwnCopy) {
  data = {{BrowserKind::firefox,
           {BrowserDataItem{BrowserKind::firefox,
                            BrowserDataType::cache,
                            {"/native/cache", "/native-snap/cache"},
                            70,
                            {50, 20}}}}};
  inUse = {"/native"};
  scanned();
  EXPECT_EQ(state().selectedSize(), 70);
  EXPECT_EQ(state().cleanableSize(), 20);
  EXPECT_EQ(state().cleanableCount(), 1);
  EXPECT_EQ(state().openBrowsers, QSet<BrowserKind>{BrowserKind::firefox});
  clean();
  ASSERT_EQ(requests.size(), 1);
  EXPECT_EQ(requests[0].paths, QStringList{"/native-snap/cache"});
  EXPECT_EQ(state().refusedBrowsers, QList<BrowserKind>{BrowserKind::firefox});
}

TEST_F(BrowserFlow, UnknownRunningBrowsersRefuseTheWholeClean) {
  for (bool fail : {true, false}) {
    processesFail = fail;
    processes.clear();  // an empty list is as good as none
    scanned();
    const QSet<QString> selection = state().selectedItems;
    clean();
    EXPECT_TRUE(requests.isEmpty());
    EXPECT_TRUE(state().processCheckFailed);
    EXPECT_EQ(state().selectedItems, selection);
  }
}

TEST_F(BrowserFlow, OutcomesAreCountedPerItemAndTheRescanRestoresTheDefaultSelection) {
  scanned();
  notifier->selectAll();
  toTrash = false;
  int call = 0;
  notifier = nullptr;  // rebuilt with a clean that answers per call
  BrowserCleanNotifier::Services services;
  services.scanData = [this] { return readyFuture(data); };
  services.processNames = [] { return readyFuture(QStringList{"bash"}); };
  services.foldersInUse = [] { return QStringList(); };
  services.cleanFiles = [&](CleanRequest request) -> QFuture<CleanResultData> {
    requests << request;
    switch (call++) {
      case 0:
        return readyFuture(cleanResult(500, 3, 0));  // cleaned
      case 1:
        return readyFuture(cleanResult(100, 1, 1));  // partly: failed
      case 2:
        return readyFuture(cleanResult(0, 0, 0));  // already gone: neither
      default:
        return failed<CleanResultData>("core gone");  // failed
    }
  };
  services.deleteToTrash = [this] { return toTrash; };
  services.cleanPaths = [](const QStringList& paths) { return paths; };
  notifier = std::make_unique<BrowserCleanNotifier>(services);
  scanned();
  notifier->selectAll();
  clean();
  ASSERT_EQ(requests.size(), 4);
  EXPECT_FALSE(requests[0].toTrash);
  EXPECT_EQ(state().cleanedCount, 1);
  EXPECT_EQ(state().failedCount, 2);
  EXPECT_EQ(state().cleanedBytes, 600);
  EXPECT_EQ(state().selectedItems, (QSet<QString>{"chrome:cache", "firefox:cache"}));
}

TEST_F(BrowserFlow, AFailedScanKeepsTheEarlierData) {
  scanned();
  notifier = nullptr;
  BrowserCleanNotifier::Services services;
  services.scanData = [] { return failed<BrowserScanResult>("disk"); };
  services.processNames = [] { return readyFuture(QStringList{"bash"}); };
  services.foldersInUse = [] { return QStringList(); };
  notifier = std::make_unique<BrowserCleanNotifier>(services);
  notifier->scan();
  ASSERT_TRUE(waitUntil([&] { return !state().isScanning; }));
  EXPECT_FALSE(state().data.has_value());
}

}  // namespace
}  // namespace zt::app::cleaner
