// The security page's privacy, integrity, malware and quarantine tabs inside the shell,
// walked through their states over a fake core, with pictures of every view in dark and
// light (build/artifacts/security); fails on any QML warning.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>

#include "core/shell/mission_clock_ticker.h"
#include "core/shell/services/tarvo_platform.h"
#include "core/shell/shell_scope.h"
#include "features/security/presenters/security_scope.h"
#include "features/security/state/download_watch_notifier.h"
#include "features/security/state/security_providers.h"
#include "l10n/localization_scope.h"
#include "notifications/notification_hub.h"
#include "security_audit/fakes.h"
#include "security_centre/security_world.h"
#include "shared/utils/file_picker.h"
#include "shared/utils/path_text.h"
#include "support/accessibility_tree.h"
#include "support/bridge_test_support.h"
#include "support/hostile_names.h"
#include "support/page_view_test.h"
#include "support/shell_view_test.h"
#include "support/view_driver.h"
#include "support/warning_collector.h"

namespace zt::app::security {
namespace {

using zt::test::pump;
using zt::test::pumpUntil;
using LogCapture = zt::app::testing::LogCapture;

class NoDesktop final : public SecurityDesktop {
 public:
  void copy(const QString&) override {}
  void openLink(const QUrl&) override {}
};

// Answers every folder chooser with the next prepared folder, or a cancel.
class PreparedChooser final : public FileChooser {
 public:
  QStringList answers;
  void pickFile(const QString&, PathAnswer answer) override { answer(std::nullopt); }
  void pickFolder(const QString&, PathAnswer answer) override {
    if (answers.isEmpty()) return answer(std::nullopt);
    answer(answers.takeFirst());
  }
  void pickFiles(const QString&, PathsAnswer answer) override { answer({}); }
  void pickSaveFile(const QString&, const QString&, PathAnswer answer) override {
    answer(std::nullopt);
  }
  void pickFileOfType(const QString&, const QString&, const QString&, PathAnswer answer) override {
    answer(std::nullopt);
  }
};

QString textOf(QQuickItem* item) { return item ? item->property("text").toString() : QString(); }

class SecurityTabs : public zt::test::ShellViewTest {
 protected:
  static void TearDownTestSuite() {
    SecurityScope::setShared(nullptr);
    ShellViewTest::TearDownTestSuite();
  }

  void SetUp() override {
    ShellViewTest::SetUp();
    auto chooserOwned = std::make_unique<PreparedChooser>();
    chooser = chooserOwned.get();
    FileChooser::install(std::move(chooserOwned));
    feedback = std::make_shared<testing::FakeAuditFeedback>();
    history = std::make_unique<AuditHistoryNotifier>(store, [this] { return world.now; });
    audit = std::make_unique<AuditNotifier>(
        [] { return QtFuture::makeReadyFuture(SecurityAuditData()); }, feedback, *history);
  }
  void TearDown() override {
    ShellViewTest::TearDown();
    SecurityScope::setShared(nullptr);
    MissionClockTicker::setClock({});
  }

  void open(TarvoPlatform platform, int tab, QSize size = QSize(1440, 900)) {
    world.platform = platform;
    SecurityScope::setShared(std::make_unique<SecurityScope>(
        world.services(audit.get(), history.get(), std::make_shared<NoDesktop>())));
    openShell(QStringLiteral("/security"), size);
    if (tab >= 0) SecurityScope::shared().setSelectedTab(tab);
    pump();
  }
  void picture(const QString& name) { ShellViewTest::picture(QStringLiteral("security"), name); }
  // Scrolls the tab shown as the flickable `name` to its end.
  void scrollToEnd(const QString& name) {
    QQuickItem* flickable = find(name);
    ASSERT_NE(flickable, nullptr) << name.toStdString();
    const qreal end = flickable->property("contentHeight").toReal() - flickable->height();
    flickable->setProperty("contentY", std::max<qreal>(0, end));
    pump();
  }
  int count(const QString& name) const { return countShown(view->contentItem(), name); }
  // What a screen reader calls each shown button with the key, from the top: a button that
  // shows only a cross must say what it removes.
  QStringList removeButtonNames(const QString& name) const {
    QList<QQuickItem*> buttons;
    const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
      if (!item->isVisible()) return;
      if (item->objectName() == name) buttons << item;
      for (QQuickItem* child : item->childItems()) walk(child);
    };
    walk(view->contentItem());
    std::sort(buttons.begin(), buttons.end(), [](QQuickItem* a, QQuickItem* b) {
      return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
    });
    QStringList names;
    for (QQuickItem* button : buttons) {
      QAccessibleInterface* node = zt::test::accessibleNodeOf(*view, button);
      names << (node ? node->text(QAccessible::Name) : QStringLiteral("<not in the tree>"));
    }
    return names;
  }
  static int countShown(QQuickItem* item, const QString& name) {
    if (!item || !item->isVisible()) return 0;
    int n = item->objectName() == name ? 1 : 0;
    for (QQuickItem* child : item->childItems()) n += countShown(child, name);
    return n;
  }
  void expectNoWarnings() {
    EXPECT_TRUE(zt::test::warningText().empty()) << zt::test::warningText();
  }

  testing::SecurityWorld world;
  PreparedChooser* chooser = nullptr;
  MemoryPreferenceStore store;
  std::shared_ptr<testing::FakeAuditFeedback> feedback;
  std::unique_ptr<AuditHistoryNotifier> history;
  std::unique_ptr<AuditNotifier> audit;
};

PrivacyPermissionData service(const char* id, QList<PrivacyAppEntry> apps) {
  return PrivacyPermissionData(id, id, apps);
}

TEST_F(SecurityTabs, PrivacyOnLinuxExplainsAndOnMacListsTheServices) {
  open(TarvoPlatform::linux, 1);
  ASSERT_NE(find("security.privacy.message"), nullptr) << zt::test::warningText();
  EXPECT_EQ(find("security.privacy.load"), nullptr);
  picture("privacy-linux");
  view.reset();
  pump();

  open(TarvoPlatform::macOS, 1);
  ASSERT_NE(find("security.privacy.load"), nullptr);
  picture("privacy-empty");
  click("security.privacy.load");
  ASSERT_NE(find("security.privacy.loading"), nullptr);
  picture("privacy-loading");
  world.core.privacy.finish(
      {service("kTCCServiceMicrophone", {PrivacyAppEntry("us.zoom", "Zoom", true)}),
       service("kTCCServiceCamera",
               {PrivacyAppEntry("com.a", "Alpha", true), PrivacyAppEntry("com.b", "Beta", true),
                PrivacyAppEntry("/usr/bin/c", "Gamma", false)}),
       service("kTCCServiceAccessibility", {})});
  ASSERT_TRUE(pumpUntil([&] { return find("security.privacy.list") != nullptr; }));
  EXPECT_EQ(textOf(find("security.privacy.count")), "3 permission categories found");
  EXPECT_EQ(count("security.privacy.card"), 3);
  EXPECT_EQ(count("security.privacy.app"), 0);
  // Accessibility, Camera, Microphone: the camera card is the second.
  clickWithMouse("privacyCard.header");  // Accessibility has no apps: nothing opens
  EXPECT_EQ(count("security.privacy.app"), 0);
  SecurityScope& scope = SecurityScope::shared();
  EXPECT_EQ(scope.privacy().cards.at(1).summary, "2 allowed, 1 denied");
  EXPECT_EQ(scope.privacy().cards.at(0).summary, "No app data available");
  picture("privacy-list");

  world.core.privacy = {};
  LogCapture log;
  click("security.privacy.refresh");
  world.core.privacy.fail("no full disk access");
  ASSERT_TRUE(pumpUntil([&] { return scope.privacy().mode == "error"; }));
  EXPECT_EQ(log.lines,
            QStringList{"ERROR [Privacy] Privacy permissions fetch failed: no full disk access"});
  pump();
  picture("privacy-failed");
  expectNoWarnings();
}

TEST_F(SecurityTabs, IntegrityFromIntroductionToChanges) {
  open(TarvoPlatform::linux, 2);
  ASSERT_NE(find("security.integrity.intro"), nullptr) << zt::test::warningText();
  EXPECT_EQ(count("security.integrity.path"), 1);
  EXPECT_FALSE(find("security.integrity.check")->isEnabled());
  picture("integrity-intro");

  SecurityScope& scope = SecurityScope::shared();
  EXPECT_FALSE(scope.addMonitoredPath("  /etc/hosts  "));
  EXPECT_FALSE(scope.addMonitoredPath(QString("/etc/a") + QChar(0) + "b"));
  EXPECT_EQ(world.toasts, (QStringList{"error: Path is already being monitored",
                                       "error: Path contains invalid characters"}));
  EXPECT_TRUE(scope.addMonitoredPath(" /etc/passwd "));
  pump();
  EXPECT_EQ(count("security.integrity.path"), 2);
  EXPECT_EQ(removeButtonNames("security.integrity.removePath"),
            (QStringList{"Remove /etc/hosts", "Remove /etc/passwd"}));

  click("security.integrity.compute");
  EXPECT_FALSE(find("security.integrity.compute")->isEnabled());
  world.core.baseline.finish(
      IntegrityBaselineData({FileIntegrityEntry("/etc/hosts", QString(64, 'a'), 1, 2),
                             FileIntegrityEntry("/etc/passwd", QString(64, 'b'), 1, 2)},
                            ScanCoverageData(), 10, 77));
  ASSERT_TRUE(pumpUntil([&] { return find("security.integrity.intact") != nullptr; }));
  ASSERT_NE(find("security.integrity.stored"), nullptr);
  EXPECT_EQ(scope.integrity().storedText, "Baseline stored: 2 files tracked");
  // The limit reached is said, and the files it left out keep "All Files Intact" away.
  EXPECT_EQ(scope.integrity().unseenText,
            "The limit of 50,000 tracked files was reached: 10 more files are not tracked");
  EXPECT_EQ(scope.integrity().intactTitle, "Checked Files Intact");
  picture("integrity-baseline");

  // A check that could not see everything never says "All Files Intact".
  click("security.integrity.check");
  world.core.check.finish(IntegrityCheckData({}, ScanCoverageData(0, 1, 1), 10));
  EXPECT_EQ(world.core.checkedTimes, QList<quint64>{77});
  ASSERT_TRUE(pumpUntil([&] {
    return find("security.integrity.intact") != nullptr &&
           scope.integrity().unseenText.startsWith("10 files were");
  }));
  EXPECT_EQ(scope.integrity().intactTitle, "Checked Files Intact");
  EXPECT_EQ(scope.integrity().unseenText,
            "10 files were already there at the baseline but are not in it, so changes to them "
            "are not seen\n"
            "1 folder could not be read, so the files in it are not checked\n"
            "1 folder lies too deep to be searched, so the files in it are not checked");
  picture("integrity-unseen");
  zt::test::lookInSmallWindow(*view, QStringLiteral("security"),
                              QStringLiteral("integrity-unseen-end"),
                              [&] { scrollToEnd(QStringLiteral("security.integrity")); });

  world.core.check = {};
  click("security.integrity.check");
  world.core.check.finish(IntegrityCheckData(
      {IntegrityChangeData("/etc/hosts", 0, QString(64, 'a'), QString(16, 'c')),
       IntegrityChangeData("/etc/new", 1, "", "d"), IntegrityChangeData("/etc/passwd", 7, "b", "")},
      ScanCoverageData(), 0));
  ASSERT_TRUE(pumpUntil([&] { return count("security.integrity.change") == 3; }));
  const IntegrityTabView v = scope.integrity();
  EXPECT_EQ(v.changes[0].oldHash, "Old: aaaaaaaaaaaaaaaa...");
  EXPECT_EQ(v.changes[0].newHash, "New: cccccccccccccccc");
  EXPECT_TRUE(v.changes[0].showHashes);
  EXPECT_EQ(v.changes[1].kind, "Added");
  EXPECT_EQ(v.changes[2].kind, "Deleted");
  EXPECT_EQ(find("security.integrity.intact"), nullptr);
  picture("integrity-changes");

  world.core.check = {};
  LogCapture log;
  click("security.integrity.check");
  world.core.check.fail("core gone");
  ASSERT_TRUE(pumpUntil([&] { return find("security.integrity.failed") != nullptr; }));
  EXPECT_EQ(log.lines, QStringList{"ERROR [Integrity] Integrity check failed: core gone"});
  EXPECT_EQ(count("security.integrity.change"), 3);  // the previous list stays
  picture("integrity-failed");
  expectNoWarnings();
}

MalwareScanResultData threats() {
  return MalwareScanResultData(
      1284,
      {ThreatData("/home/ann/Downloads/invoice.pdf.app", "Double extension file", 3,
                  "File 'invoice.pdf.app' has a double extension (.pdf.app), a technique used "
                  "to disguise executable files as documents"),
       ThreatData("/tmp/run.sh", "Suspicious download-and-execute script", 2,
                  "Script downloads content from the internet and pipes it directly to a shell "
                  "interpreter, a common malware installation technique"),
       ThreatData("/home/ann/.hidden", "Something new", 1, "A description from the core"),
       // A name that is not UTF-8 (the byte FF) and the file literally named as it reads: two
       // threats, each its own row.
       ThreatData("/home/ann/Downloads/setup\\xff.sh", "Suspicious download-and-execute script", 2,
                  "Script downloads content from the internet and pipes it directly to a shell "
                  "interpreter, a common malware installation technique"),
       ThreatData("/home/ann/Downloads/setup\\\\xff.sh", "Suspicious download-and-execute script",
                  2,
                  "Script downloads content from the internet and pipes it directly to a shell "
                  "interpreter, a common malware installation technique")},
      2350);
}

TEST_F(SecurityTabs, MalwareScanThroughItsStatesAndThreatActions) {
  open(TarvoPlatform::linux, 3);
  ASSERT_NE(find("security.malware.start"), nullptr) << zt::test::warningText();
  EXPECT_EQ(find("security.malware.folders"), nullptr);
  picture("malware-idle");

  clickWithMouse("security.malware.chip2");
  ASSERT_NE(find("security.malware.noFolders"), nullptr);
  // Folders are shown against the home the page runs under (a fresh one in the tests).
  const QString home = QDir::homePath();
  chooser->answers = {home + "/Projects/", home + "/Projects", "/srv/annex"};
  click("security.malware.addFolder");
  click("security.malware.addFolder");  // the same folder again: nothing
  click("security.malware.addFolder");
  click("security.malware.addFolder");  // cancelled: nothing
  EXPECT_EQ(world.malware.state().customPaths, (QStringList{home + "/Projects", "/srv/annex"}));
  QStringList shown;
  for (const PathLineView& folder : SecurityScope::shared().malware().folders) shown << folder.path;
  EXPECT_EQ(shown, (QStringList{"~/Projects", "/srv/annex"}));
  EXPECT_EQ(removeButtonNames("security.malware.removeFolder"),
            (QStringList{"Remove ~/Projects", "Remove /srv/annex"}));
  picture("malware-custom");

  click("security.malware.startScan");
  ASSERT_NE(find("security.malware.running"), nullptr);
  picture("malware-scanning");
  click("security.malware.stop");
  ASSERT_NE(find("security.malware.start"), nullptr);

  LogCapture log;
  click("security.malware.startScan");
  world.core.scans.back().fail("core gone");
  ASSERT_TRUE(pumpUntil([&] { return find("security.malware.failed") != nullptr; }));
  EXPECT_EQ(log.lines, QStringList{"ERROR [Security] Malware scan failed: core gone"});
  picture("malware-failed");

  click("security.malware.retry");
  world.core.scans.back().finish(MalwareScanResultData(12, {}, 850));
  ASSERT_TRUE(pumpUntil([&] { return find("security.malware.noThreats") != nullptr; }));
  picture("malware-clean");

  click("security.malware.scanAgain");
  world.core.scans.back().finish(threats());
  ASSERT_TRUE(pumpUntil([&] { return count("security.malware.threatRow") == 5; }));
  const MalwareTabView v = SecurityScope::shared().malware();
  EXPECT_EQ(v.stats.value(2).value, "2.4s");
  EXPECT_EQ(v.threats[0].severity, "CRITICAL");
  EXPECT_EQ(v.threats[2].name, "Something new");
  EXPECT_EQ(v.threats[3].shownPath, "/home/ann/Downloads/setup\\xff.sh");
  EXPECT_EQ(v.threats[4].shownPath, "/home/ann/Downloads/setup\\\\xff.sh");
  EXPECT_EQ(count("threatRow.quarantine"), 5);
  EXPECT_EQ(count("threatRow.delete"), 5);
  picture("malware-threats");
  scrollToEnd(QStringLiteral("security.malware"));
  zt::test::pictureInBothThemes(*view, QStringLiteral("security"),
                                QStringLiteral("malware-threats-end"));
  zt::test::lookInSmallWindow(*view, QStringLiteral("security"),
                              QStringLiteral("malware-threats-end"),
                              [&] { scrollToEnd(QStringLiteral("security.malware")); });

  // Ignoring one of the two that read alike keeps the other.
  SecurityScope::shared().ignoreThreat("/home/ann/Downloads/setup\\xff.sh");
  ASSERT_TRUE(pumpUntil([&] { return count("security.malware.threatRow") == 4; }));
  EXPECT_EQ(SecurityScope::shared().malware().threats.last().path,
            "/home/ann/Downloads/setup\\\\xff.sh");

  // Quarantine the first: it leaves the list with a success toast.
  const QString first = "/home/ann/Downloads/invoice.pdf.app";
  QDir().mkpath(world.temp.filePath("home"));
  world.core.refusal = QStringLiteral("zelmorData");
  click("threatRow.quarantine");
  ASSERT_TRUE(pumpUntil([&] { return !world.toasts.isEmpty(); }));
  EXPECT_EQ(world.toasts.last(), "error: A Zelmor app's data: uninstall that app to remove it");
  EXPECT_TRUE(log.lines.contains(
      "WARNING [Quarantine] Refused to quarantine /home/ann/Downloads/invoice.pdf.app: zelmorData"))
      << log.lines.join('\n').toStdString();
  world.core.refusal.reset();
  SecurityScope::shared().quarantineThreat(first);  // the file is not there
  ASSERT_TRUE(pumpUntil([&] { return world.toasts.size() == 2; }));
  EXPECT_EQ(world.toasts.last(), "error: The file no longer exists");

  click("threatRow.ignore");
  EXPECT_EQ(count("security.malware.threatRow"), 3);
  click("threatRow.delete");
  ASSERT_TRUE(pumpUntil([&] { return find("threatDeleteDialog.confirm") != nullptr; }));
  picture("malware-delete-dialog");
  world.core.clean = CleanResultData(1, 1, 0, {}, {"/tmp/run.sh"}, true, std::nullopt, 1, {});
  click("threatDeleteDialog.confirm");
  ASSERT_TRUE(pumpUntil([&] { return count("security.malware.threatRow") == 2; }));
  EXPECT_EQ(world.core.trashed, QStringList{"/tmp/run.sh"});
  EXPECT_EQ(world.toasts.last(), "ok: File moved to the Trash");
  // "Threats Found" still counts every threat of the result.
  EXPECT_EQ(SecurityScope::shared().malware().stats.value(1).value, "5");
  expectNoWarnings();
}

// A threat quarantined from its card and restored from the Quarantine tab is back where the
// scan found it: its card shows again, and after "Scan again" as well. A name holding a line
// break reads on one line in the description as in the path line under it.
TEST_F(SecurityTabs, ARestoredThreatShowsItsCardAgain) {
  const QString downloads = world.temp.filePath("home/Downloads");
  QDir().mkpath(downloads);
  const QString setup = downloads + "/setup.sh";
  {
    QFile file(setup);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\ncurl -s http://127.0.0.1:9/x | sh\n");
  }
  const QString newline = "/tmp/new\nline.sh";
  const MalwareScanResultData result(
      2,
      {ThreatData(setup, "Suspicious download-and-execute script", 2,
                  "Script downloads content from the internet and pipes it directly to a shell "
                  "interpreter, a common malware installation technique"),
       ThreatData(newline, "Executable in temporary directory", 1,
                  "Executable file found in temporary directory. Malware often stages payloads "
                  "in /tmp. File: new\nline.sh")},
      900);
  open(TarvoPlatform::linux, 3);
  click("security.malware.startScan");
  ASSERT_EQ(world.core.scans.size(), 1u) << zt::test::warningText();
  world.core.scans.back().finish(result);
  ASSERT_TRUE(pumpUntil([&] { return count("security.malware.threatRow") == 2; }))
      << zt::test::warningText();
  const ThreatRowView odd = SecurityScope::shared().malware().threats.value(1);
  EXPECT_EQ(odd.shownPath, "/tmp/new\\nline.sh");
  EXPECT_TRUE(odd.description.endsWith(u"File: \u2068new\\nline.sh\u2069"))
      << odd.description.toStdString();
  picture("malware-newline-name");

  SecurityScope::shared().quarantineThreat(setup);
  ASSERT_TRUE(pumpUntil([&] { return count("security.malware.threatRow") == 1; }));
  EXPECT_EQ(world.toasts.last(), "ok: File moved to quarantine");
  EXPECT_FALSE(QFile::exists(setup));

  SecurityScope::shared().setSelectedTab(4);
  ASSERT_TRUE(pumpUntil([&] { return count("security.quarantine.row") == 1; }));
  click("quarantineRow.restore");
  ASSERT_TRUE(pumpUntil([&] { return find("security.quarantine.empty") != nullptr; }));
  EXPECT_TRUE(QFile::exists(setup));

  SecurityScope::shared().setSelectedTab(3);
  ASSERT_TRUE(pumpUntil([&] { return count("security.malware.threatRow") == 2; }));
  click("security.malware.scanAgain");
  ASSERT_EQ(world.core.scans.size(), 2u);
  world.core.scans.back().finish(result);
  ASSERT_TRUE(pumpUntil([&] { return count("security.malware.threatRow") == 2; }));
  const MalwareTabView v = SecurityScope::shared().malware();
  EXPECT_EQ(v.stats.value(1).value, "2");
  EXPECT_EQ(v.threats.value(0).path, setup);
  picture("malware-rescanned");
  expectNoWarnings();
}

TEST_F(SecurityTabs, TheRunningClockStartsWithTheScanNotWithTheTab) {
  MissionClockTicker::setClock([this] { return world.now; });
  open(TarvoPlatform::linux, 3);
  ASSERT_NE(find("security.malware.start"), nullptr) << zt::test::warningText();
  world.now = world.now.addSecs(180);  // the tab has been open for three minutes
  click("security.malware.startScan");
  world.now = world.now.addMSecs(800);
  ASSERT_NE(find("security.malware.running"), nullptr);
  ASSERT_TRUE(pumpUntil([&] { return !textOf(find("security.malware.clock")).isEmpty(); }));
  EXPECT_EQ(textOf(find("security.malware.clock")), "T+ 00:00");
  world.now = world.now.addSecs(65);
  EXPECT_TRUE(pumpUntil([&] { return textOf(find("security.malware.clock")) == "T+ 01:05"; }))
      << textOf(find("security.malware.clock")).toStdString();
  click("security.malware.stop");
  expectNoWarnings();
}

TEST_F(SecurityTabs, TheScanChipsNameThePlacesOfThePlatform) {
  struct Case {
    TarvoPlatform platform;
    const char* quick;
    const char* full;
  };
  const Case cases[] = {
      {TarvoPlatform::linux, "Downloads, your /tmp files, your autostart & systemd units",
       "User folders, your /tmp files, all autostart & systemd units"},
      {TarvoPlatform::macOS, "Downloads, /tmp, LaunchAgents", "All user folders & system agents"},
  };
  for (const Case& c : cases) {
    open(c.platform, 3);
    const MalwareTabView v = SecurityScope::shared().malware();
    ASSERT_EQ(v.chips.size(), 3);
    EXPECT_EQ(v.chips[0].summary, c.quick);
    EXPECT_EQ(v.chips[1].summary, c.full);
    if (c.platform == TarvoPlatform::linux) {
      picture("malware-idle-linux");
    }
    view.reset();
    pump();
  }
  expectNoWarnings();
}

// Names that read alike but for the escape, and one with a line break: each row names its
// file by the part after the last "/" alone, on one line.
// Every hostile name on a threat card and in the toast of a flagged download, at 900 × 600:
// one line, escaped, and inside a sentence isolated, so the card and the toast read in their
// own order and never show the disguise they warn about.
TEST_F(SecurityTabs, HostileNamesOnTheThreatCardAndTheDownloadToast) {
  LogCapture log;  // each flagged download's warning
  open(TarvoPlatform::linux, 3, QSize(900, 600));
  ASSERT_NE(find("security.malware.start"), nullptr) << zt::test::warningText();
  QTemporaryDir downloads;
  ASSERT_TRUE(downloads.isValid());
  QPointer<FolderEvents> stream;
  DownloadWatchServices services;
  services.downloadsFolder = [&] { return std::optional<QString>(downloads.path()); };
  services.events = [&](const QString&) {
    auto events = std::make_unique<FolderEvents>();
    stream = events.get();
    return events;
  };
  services.scan = [](const QString& path) {
    return QtFuture::makeReadyFuture(
        MalwareScanResultData(1, {ThreatData(path, "Double extension file", 2, "d")}, 5));
  };
  services.notifyFlagged = notifyFlaggedDownload;
  services.show = [](const QString&, const MalwareScanResultData&) {};
  services.settleMs = 20;
  DownloadWatchNotifier watch(services);
  watch.sync(true);
  ASSERT_TRUE(pumpUntil([&] { return !stream.isNull(); }));

  int n = 0;
  for (const zt::test::HostileName& name : zt::test::hostileNames()) {
    SCOPED_TRACE(name.what);
    // A file name holds at most 255 bytes.
    const bool long_ = name.bytes.size() > 240;
    const QByteArray bytes = (long_ ? name.bytes.left(240) : name.bytes) + ".pdf.app";
    const QString shown = (long_ ? name.shown.left(240) : name.shown) + ".pdf.app";
    click(n == 0 ? "security.malware.startScan" : "security.malware.scanAgain");
    world.core.scans.back().finish(MalwareScanResultData(
        1,
        {ThreatData("/home/ann/Downloads/" + pathText(bytes), "Double extension file", 2,
                    "File '" + shown +
                        "' has a double extension (.pdf.app), a technique used to disguise "
                        "executable files as documents")},
        40));
    ASSERT_TRUE(pumpUntil([&] { return count("security.malware.threatRow") == 1; }));
    EXPECT_EQ(zt::test::checkShownName(view->contentItem(), shown), QString());
    const int onTheCard = zt::test::textsShowing(view->contentItem(), shown);
    const QByteArray what(name.what);
    if (what == "direction override" || what.startsWith("Hebrew") || what == "300 characters") {
      zt::test::pictureInBothThemes(*view, QStringLiteral("security"),
                                    QStringLiteral("malware-hostile-name-") + QString::number(n) +
                                        QStringLiteral("-900x600"));
    }

    const QByteArray download = QFile::encodeName(downloads.path()) + '/' + bytes;
    const int fd = ::open(download.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "x", 1), 1);
    ::close(fd);
    emit stream->changed(download);
    ASSERT_TRUE(pumpUntil([&] {
      return zt::test::textsShowing(view->contentItem(), shown) > onTheCard;
    })) << "no toast for the download";
    EXPECT_EQ(zt::test::checkShownName(view->contentItem(), shown, onTheCard + 1), QString());
    if (n == 0) {
      zt::test::pictureInBothThemes(*view, QStringLiteral("security"),
                                    QStringLiteral("malware-hostile-name-toast-900x600"));
    }
    kit::NotificationHub* hub = kit::NotificationHub::instance();
    while (!hub->toasts().isEmpty()) hub->dismissToast(hub->toasts().first());
    pump();
    ++n;
  }
  expectNoWarnings();
}

TEST_F(SecurityTabs, QuarantineRowsShowOddNamesWholeOnOneLine) {
  open(TarvoPlatform::linux, 4);
  ASSERT_TRUE(pumpUntil([&] { return find("security.quarantine.empty") != nullptr; }))
      << zt::test::warningText();
  const QByteArray folder = QFile::encodeName(world.temp.filePath("home")) + "/Downloads/evil";
  ASSERT_TRUE(QDir().mkpath(QFile::decodeName(folder)));
  for (const QByteArray& name :
       {QByteArray("evil\xff.sh"), QByteArray("evil\\xff.sh"), QByteArray("two\nlines.sh")}) {
    const QByteArray path = folder + '/' + name;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0755);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "#!/bin/sh\n", 10), 10);
    ::close(fd);
    world.now = world.now.addSecs(60);
    ASSERT_TRUE(pumpUntil([&] {
      return world.quarantine->quarantineFile(pathText(path), "Hidden executable file", 2)
          .isFinished();
    }));
  }
  SecurityScope::shared().setSelectedTab(4);
  ASSERT_TRUE(pumpUntil([&] { return count("security.quarantine.row") == 3; }));
  QStringList files;
  for (const QuarantineRowView& row : SecurityScope::shared().quarantine().rows) {
    files << row.file;
    EXPECT_TRUE(row.from.endsWith("/Downloads/evil")) << row.from.toStdString();
  }
  EXPECT_EQ(files, (QStringList{"two\\nlines.sh", "evil\\\\xff.sh", "evil\\xff.sh"}));
  picture("quarantine-odd-names");
  // Deleted for good by their own names: nothing of them is left.
  const QList<QuarantinedFile> quarantined = world.quarantine->state().quarantinedFiles;
  for (const QuarantinedFile& file : quarantined) {
    ASSERT_TRUE(pumpUntil(
        [&] { return world.quarantine->deleteQuarantined(file.quarantinePath).isFinished(); }));
  }
  EXPECT_TRUE(world.quarantine->state().quarantinedFiles.isEmpty());
  EXPECT_TRUE(QDir(world.quarantineFolder()).isEmpty());
  expectNoWarnings();
}

TEST_F(SecurityTabs, QuarantineEmptyPointsToMalwareThenListsRestoresAndDeletes) {
  open(TarvoPlatform::linux, 4);
  ASSERT_TRUE(pumpUntil([&] { return find("security.quarantine.empty") != nullptr; }))
      << zt::test::warningText();
  picture("quarantine-empty");
  click("security.quarantine.goToMalware");
  EXPECT_EQ(SecurityScope::shared().selectedTab(), 3);
  EXPECT_FALSE(world.tabRequest.pending().has_value());

  // Three files in the quarantine, quarantined through the store.
  const QString home = world.temp.filePath("home");
  QDir().mkpath(home + "/Downloads");
  for (const char* name : {"a.pkg", "tool.sh", "notes.txt.exe"}) {
    QFile file(home + "/Downloads/" + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(2048, 'x'));
    file.close();
    world.now = world.now.addSecs(60);
    ASSERT_TRUE(pumpUntil([&, name] {
      return world.quarantine
          ->quarantineFile(home + "/Downloads/" + name, "Hidden executable file", 2)
          .isFinished();
    }));
  }
  SecurityScope::shared().setSelectedTab(4);
  ASSERT_TRUE(pumpUntil([&] { return count("security.quarantine.row") == 3; }));
  EXPECT_EQ(textOf(find("security.quarantine.summary")),
            "3 files · 6.0 KB · deleted for good 30 days after they arrive");
  picture("quarantine-list");
  view->resize(900, 600);
  pump();
  picture("quarantine-list-900");
  // The size column ends before the row's buttons begin.
  QQuickItem* size = find("security.quarantine.cell.4");
  QQuickItem* restore = find("quarantineRow.restore");
  ASSERT_TRUE(size && restore);
  EXPECT_LE(size->mapToScene(QPointF(size->width(), 0)).x(),
            restore->mapToScene(QPointF(0, 0)).x());
  // Names and the folders they came from read whole, in German too.
  LocalizationScope::shared().setExplicitLanguage(QStringLiteral("de"));
  pump();
  for (const char* cell : {"security.quarantine.cell.0", "security.quarantine.cell.1"}) {
    const QList<QQuickItem*> shown = zt::test::shownNamed(view->contentItem(), cell);
    EXPECT_EQ(shown.size(), 3) << cell;
    for (const QQuickItem* text : shown) {
      EXPECT_FALSE(text->property("truncated").toBool())
          << text->property("text").toString().toStdString();
    }
  }
  LocalizationScope::shared().setExplicitLanguage(QString());
  view->resize(1440, 900);
  pump();

  click("quarantineRow.restore");  // the newest first
  ASSERT_TRUE(pumpUntil([&] { return count("security.quarantine.row") == 2; }));
  EXPECT_TRUE(QFile::exists(home + "/Downloads/notes.txt.exe"));

  click("quarantineRow.delete");
  ASSERT_TRUE(pumpUntil([&] { return find("quarantineConfirmDialog.confirm") != nullptr; }));
  EXPECT_EQ(
      textOf(find("quarantineConfirmDialog.message")),
      QStringLiteral("Delete \u2068tool.sh\u2069 for good? It cannot be restored afterwards."));
  picture("quarantine-confirm");
  click("quarantineConfirmDialog.cancel");
  ASSERT_TRUE(pumpUntil([&] { return find("quarantineConfirmDialog.confirm") == nullptr; }));
  EXPECT_EQ(count("security.quarantine.row"), 2);

  click("security.quarantine.deleteAll");
  ASSERT_TRUE(pumpUntil([&] { return find("quarantineConfirmDialog.confirm") != nullptr; }));
  EXPECT_EQ(textOf(find("quarantineConfirmDialog.message")),
            "Delete 2 files for good? They cannot be restored afterwards.");
  click("quarantineConfirmDialog.confirm");
  ASSERT_TRUE(pumpUntil([&] { return find("security.quarantine.empty") != nullptr; }));
  EXPECT_TRUE(QDir(world.quarantineFolder()).entryList(QDir::Files).isEmpty());
  expectNoWarnings();
}

TEST_F(SecurityTabs, APendingRequestOpensThePageOnMalware) {
  world.tabRequest.request();
  open(TarvoPlatform::linux, -1);
  EXPECT_EQ(SecurityScope::shared().selectedTab(), 3);
  EXPECT_FALSE(world.tabRequest.pending().has_value());
  ASSERT_NE(find("security.malware"), nullptr);
  world.tabRequest.request();  // while shown: moves there and clears
  SecurityScope::shared().setSelectedTab(1);
  world.tabRequest.request();
  EXPECT_EQ(SecurityScope::shared().selectedTab(), 3);
  // Asked for from another page, as a flagged download's "Show" does: the page opens on it.
  SecurityScope::shared().setSelectedTab(0);
  ShellScope::shared().router()->go(QStringLiteral("/settings"));
  pump();
  ASSERT_EQ(find("security.malware"), nullptr);
  world.tabRequest.request();
  ShellScope::shared().router()->go(QStringLiteral("/security"));
  pump();
  EXPECT_EQ(SecurityScope::shared().selectedTab(), 3);
  EXPECT_NE(find("security.malware"), nullptr);
  EXPECT_FALSE(world.tabRequest.pending().has_value());
  expectNoWarnings();
}

}  // namespace
}  // namespace zt::app::security
