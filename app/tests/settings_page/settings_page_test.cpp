// The settings page inside the shell over a store in memory: every section, the reset
// question, the About dialog and a legal document, each pictured in dark and light
// (build/artifacts/settings and build/artifacts/legal); fails on any QML warning.
#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTest>
#include <QUrlQuery>
#include <algorithm>

#include "account/loopback_server.h"
#include "core/account/auth_notifier.h"
#include "core/account/auth_service.h"
#include "core/deep_link/deep_link_service.h"
#include "core/router/page_routes.h"
#include "core/router/shell_settings.h"
#include "core/shell/shell_scope.h"
#include "features/legal/presenters/legal_scope.h"
#include "records/memory_store.h"
#include "services/desktop_opener.h"
#include "services/secure_store_backend.h"
#include "settings/settings_fixture.h"
#include "support/accessibility_tree.h"
#include "support/bridge_test_support.h"
#include "support/page_view_test.h"
#include "support/warning_collector.h"
#include "theme/zm_motion.h"

namespace zt::app::settings::testing {
namespace {

using zt::test::pump;
using zt::test::pumpUntil;

class SettingsPage : public SettingsFixture {
 protected:
  static void SetUpTestSuite() {
    SettingsFixture::SetUpTestSuite();
    kit::ZmMotion::instance()->setAnimationsDisabled(true);
    auto shell = std::make_shared<MemoryShellSettings>();
    ShellScope::setShared(std::make_unique<ShellScope>(shell));
    legal::LegalServices legalServices;
    legalServices.assets = std::make_shared<legal::BundledLegalAssets>();
    legalServices.language = [] { return QStringLiteral("en"); };
    legalServices.openUrl = [](const QUrl&) { return false; };
    legal::LegalScope::setShared(std::make_unique<legal::LegalScope>(std::move(legalServices)));
  }
  static void TearDownTestSuite() {
    SettingsScope::setShared(nullptr);
    kit::ZmMotion::instance()->setAnimationsDisabled(false);
  }

  // The About links push their pages over the window as the application's do.
  void adjust(SettingsServices& services) override {
    services.showLegalDocument = [](const QString& name) {
      ShellScope::shared().pages()->push(PushedPage::legalDocument, name);
    };
    services.showLicenses = [] {
      ShellScope::shared().pages()->push(PushedPage::openSourceLicenses);
    };
    services.updateCard = page_routes::updateSettingsCardUrl();
  }

  void SetUp() override {
    SettingsFixture::SetUp();
    zt::test::startCollectingWarnings();
    SettingsScope::setShared(std::move(scope));
    page.open(QSize(1200, 780));
    ShellScope::shared().router()->go(QStringLiteral("/settings"));
    pump();
  }
  void TearDown() override {
    ShellScope::shared().pages()->clear();
    page.close();
    zt::test::stopCollectingWarnings();
  }

  SettingsScope& settings() { return SettingsScope::shared(); }
  QQuickItem* find(const QString& name) const { return page.find(name); }
  void click(const QString& name) { page.click(name); }

  zt::test::PageView page;
};

TEST_F(SettingsPage, EverySectionOpensFromTheListWithItsRows) {
  ASSERT_NE(find("page-settings"), nullptr) << zt::test::warningText();
  const struct {
    QString section;
    QString element;  // an element only that section shows
  } cases[] = {
      {"general", "settings.general.theme.segments"},
      {"scanning", "settings.scanning.scanDepth.dropdown"},
      {"security", "settings.security.quarantineKeep.dropdown"},
      {"network", "settings.network.portScanTimeout.slider"},
      {"advanced", "settings.advanced.resetAll.button"},
      {"account", "settings.account.signIn"},
      {"about", "settings.about.openDialog"},
  };
  for (const auto& c : cases) {
    click("settings.section." + c.section);
    EXPECT_EQ(settings().sectionKey(), c.section);
    EXPECT_NE(find(c.element), nullptr) << c.section.toStdString();
    page.picture("settings", c.section);
  }
  // Leaving the page and coming back shows the section last chosen.
  ShellScope::shared().router()->go(QStringLiteral("/cleaner"));
  pump();
  ShellScope::shared().router()->go(QStringLiteral("/settings"));
  pump();
  EXPECT_NE(find("settings.about.openDialog"), nullptr);
  EXPECT_NE(find("update-settings-card"), nullptr);  // the About section holds the update card
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(SettingsPage, TheControlsStoreWhatTheUserSets) {
  click("settings.general.notifications.switch");
  EXPECT_FALSE(preferences.notifications());
  EXPECT_EQ(feedback->toasts, false);
  click("settings.general.theme.segments");  // the middle segment: light
  EXPECT_EQ(themeMode.state(), QStringLiteral("light"));

  click("settings.section.network");
  click("settings.network.defaultScanRange.field");
  for (const char key : std::string(" 192.168.1.0/24 ")) QTest::keyClick(page.view.get(), key);
  QTest::keyClick(page.view.get(), Qt::Key_Return);
  pump();
  EXPECT_EQ(preferences.defaultScanRange(), QStringLiteral("192.168.1.0/24"));
  click("settings.network.portScanTimeout.slider");  // the middle of 1 to 30 seconds
  EXPECT_GE(preferences.portScanTimeout(), 15);
  EXPECT_LE(preferences.portScanTimeout(), 16);
  find("settings.network.portScanTimeout.slider")->forceActiveFocus();
  QTest::keyClick(page.view.get(), Qt::Key_End);
  pump();
  EXPECT_EQ(preferences.portScanTimeout(), 30);
  EXPECT_EQ(find("settings.network.portScanTimeout.value")->property("text").toString(),
            QStringLiteral("30s"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// A log folder deeper than the value's width goes on over more lines, never cut, each line
// ending after a "/": a name with a dot, a digit or a hyphen in it stays whole.
TEST_F(SettingsPage, ALongLogFolderShowsWhole) {
  logFolder = QStringLiteral(
      "/tmp/tmp.6BZPQk3H24/home/augusta-ada-king/.local/share/zelmor_tarvo/app_logs");
  click("settings.section.advanced");
  QQuickItem* value = find("settings.advanced.logsFolder.value");
  ASSERT_NE(value, nullptr);
  const auto expectLinesEndAfterSlashes = [&] {
    QQuickItem* shown = find("settings.advanced.logsFolder.value");
    ASSERT_NE(shown, nullptr);
    const QStringList lines = shown->property("text").toString().split('\n');
    EXPECT_EQ(lines.join(QString()), logFolder);
    EXPECT_GT(lines.size(), 1);
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
      EXPECT_TRUE(lines[i].endsWith('/')) << lines.join(" | ").toStdString();
    }
    // What shows: as many lines as given, none wider than the value.
    EXPECT_EQ(shown->property("lineCount").toInt(), lines.size());
    EXPECT_LE(shown->property("contentWidth").toReal(), shown->width() + 0.5);
    EXPECT_LE(shown->width(), 320);
  };
  expectLinesEndAfterSlashes();
  // Copied, the folder reads as it is, without the breaks of its lines.
  value->forceActiveFocus();
  QMetaObject::invokeMethod(value, "selectAll");
  QTest::keyClick(page.view.get(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), logFolder);
  QMetaObject::invokeMethod(value, "deselect");
  // The screen reader reads the folder in one piece, and not the lines it is drawn on.
  QAccessibleInterface* spoken =
      zt::test::accessibleNodeOf(*page.view, find("settings.advanced.logsFolder.valueText"));
  ASSERT_NE(spoken, nullptr);
  EXPECT_TRUE(spoken->text(QAccessible::Name).endsWith(": " + logFolder))
      << spoken->text(QAccessible::Name).toStdString();
  if (QAccessibleTextInterface* text = spoken->textInterface()) {
    EXPECT_FALSE(text->text(0, text->characterCount()).contains(QChar(QChar::ParagraphSeparator)));
  }
  EXPECT_EQ(zt::test::accessibleNodeOf(*page.view, value), nullptr);
  // Selected with the mouse, the primary selection (what a middle click pastes into a
  // terminal) holds the folder whole. Only a platform with a primary selection has one.
  if (QGuiApplication::clipboard()->supportsSelection()) {
    const QPointF first = value->mapToScene(QPointF(value->width() - 1, 2));
    const QPointF last = value->mapToScene(QPointF(value->width() - 1, value->height() - 2));
    const QRectF box = value->mapRectToScene(QRectF(0, 0, value->width(), value->height()));
    QTest::mousePress(page.view.get(), Qt::LeftButton, {}, QPoint(box.left() + 1, first.y()));
    QTest::mouseMove(page.view.get(), QPoint(box.center().x(), box.center().y()));
    QTest::mouseMove(page.view.get(), last.toPoint());
    QTest::mouseRelease(page.view.get(), Qt::LeftButton, {}, QPoint(box.right() - 1, last.y()));
    pumpUntil(
        [&] { return QGuiApplication::clipboard()->text(QClipboard::Selection) == logFolder; },
        2000);
    EXPECT_EQ(QGuiApplication::clipboard()->text(QClipboard::Selection), logFolder);
    QMetaObject::invokeMethod(value, "deselect");
  }
  // Looked at with the folder in view: the small window's check sees only what shows.
  const auto scrollToTheFolder = [&] {
    QQuickItem* rows = find("settings.rows");
    QQuickItem* shown = find("settings.advanced.logsFolder.value");
    ASSERT_NE(rows, nullptr);
    ASSERT_NE(shown, nullptr);
    auto* content = rows->property("contentItem").value<QQuickItem*>();
    const qreal top = shown->mapToItem(content, QPointF(0, 0)).y();
    const qreal end = rows->property("contentHeight").toReal() - rows->height();
    rows->setProperty("contentY", std::clamp(top - rows->height() / 2, 0.0, std::max(0.0, end)));
    pump();
  };
  scrollToTheFolder();
  zt::test::pictureInBothThemes(*page.view, "settings", "advanced-long-log-folder");
  zt::test::lookInSmallWindow(*page.view, "settings", "advanced-long-log-folder", [&] {
    scrollToTheFolder();
    expectLinesEndAfterSlashes();
  });
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(SettingsPage, AnotherSectionOpensAtItsTop) {
  click("settings.section.advanced");
  QQuickItem* rows = find("settings.rows");
  ASSERT_NE(rows, nullptr);
  rows->setProperty("contentY", 200);
  pump();
  click("settings.section.general");
  EXPECT_EQ(find("settings.rows")->property("contentY").toReal(), 0);
  EXPECT_NE(find("settings.general.theme.segments"), nullptr);
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(SettingsPage, ResettingAsksFirstAndOnlyTheResetButtonGoesOn) {
  preferences.setPortScanTimeout(20);
  click("settings.section.advanced");
  // Only the reset of every setting wears the critical colours.
  EXPECT_EQ(find("settings.advanced.resetAll.button")->property("styleKind").toString(),
            QStringLiteral("destructive"));
  EXPECT_EQ(find("settings.advanced.clearScanCache.button")->property("styleKind").toString(),
            QStringLiteral("secondary"));
  click("settings.advanced.resetAll.button");
  ASSERT_NE(find("settings.resetDialog.message"), nullptr);
  page.picture("settings", "reset-question");
  click("settings.resetDialog.cancel");
  EXPECT_EQ(preferences.portScanTimeout(), 20);
  click("settings.advanced.resetAll.button");
  click("settings.resetDialog.confirm");
  EXPECT_EQ(preferences.portScanTimeout(), 5);
  EXPECT_EQ(feedback->successes, QStringList{QStringLiteral("Settings reset to defaults")});
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(SettingsPage, TheAboutDialogOpensALegalDocumentOverTheWindow) {
  click("settings.section.about");
  click("settings.about.openDialog");
  ASSERT_TRUE(pumpUntil([&] { return find("about.dialog.version") != nullptr; }));
  EXPECT_EQ(find("about.dialog.version")->property("text").toString(),
            QStringLiteral("Version 1.0.0"));
  page.picture("settings", "about-dialog");
  click("about.dialog.legal.eula");
  ASSERT_TRUE(pumpUntil([&] { return find("legal.text") != nullptr; }));
  EXPECT_EQ(find("about.dialog.version"), nullptr);  // the dialog closed first
  EXPECT_TRUE(find("legal.text")
                  ->property("text")
                  .toString()
                  .contains(QStringLiteral("End User License Agreement")));
  page.picture("legal", "eula");
  click("legal.back");
  EXPECT_EQ(find("page-legal"), nullptr);
  EXPECT_NE(find("page-settings"), nullptr);

  click("settings.about.link.privacyPolicy");
  ASSERT_TRUE(pumpUntil([&] { return find("legal.text") != nullptr; }));
  // The document's own colours (code, rules, links) follow the theme.
  const QString darkText = find("legal.text")->property("text").toString();
  ShellScope::shared().setDark(false);
  pump();
  EXPECT_NE(find("legal.text")->property("text").toString(), darkText);
  ShellScope::shared().setDark(true);
  pump();
  page.picture("legal", "privacy-policy");
  page.view->resize(900, 600);
  pump();
  page.picture("legal", "privacy-policy-900x600");
  click("legal.back");
  click("settings.about.link.licenses");
  EXPECT_NE(find("page-licenses"), nullptr);
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(SettingsPage, TheApplicationMenusAboutAndF1OpenTheDialogAgainAfterItWasClosed) {
  ShellScope::shared().pages()->requestAbout();
  ASSERT_TRUE(pumpUntil([&] { return find("about.dialog.version") != nullptr; }));
  click("about.dialog.close");
  EXPECT_EQ(find("about.dialog.version"), nullptr);
  QTest::keyClick(page.view.get(), Qt::Key_F1);  // F1 opens it again
  ASSERT_TRUE(pumpUntil([&] { return find("about.dialog.version") != nullptr; }));
  QTest::keyClick(page.view.get(), Qt::Key_Escape);  // and Escape closes it
  EXPECT_TRUE(pumpUntil([&] { return find("about.dialog.version") == nullptr; }));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// The Account section over a sign-in against a loopback account service; the browser only
// records the pages it was asked to open.
class SettingsSignIn : public SettingsPage {
 protected:
  class RecordingBrowser : public kit::DesktopOpener {
   public:
    explicit RecordingBrowser(QList<QUrl>* opened) : opened_(opened) {}
    bool openUrl(const QUrl& url) override {
      opened_->append(url);
      return true;
    }
    bool revealInFileManager(const QString&) override { return false; }

   private:
    QList<QUrl>* opened_;
  };

  void SetUp() override {
    ASSERT_TRUE(service.setPlatformUrl(server.base()));
    server.answer("/api/v1/auth/exchange", 400, "{}");
    kit::DesktopOpener::install(std::make_unique<RecordingBrowser>(&browser));
    auth.initialize();
    SettingsPage::SetUp();
    click("settings.section.account");
  }
  void TearDown() override {
    SettingsPage::TearDown();
    kit::DesktopOpener::install(std::make_unique<kit::LinuxDesktopOpener>());
  }
  void adjust(SettingsServices& services) override {
    SettingsPage::adjust(services);
    services.auth = &auth;
  }
  void callBack(const QString& state) {
    links.handleLink(QUrl(QStringLiteral("zelmortarvo://auth-callback?code=abc&state=") + state));
  }
  QString lastState() const {
    return QUrlQuery(browser.last()).queryItemValue(QStringLiteral("state"));
  }
  bool signInFree() const {
    QQuickItem* button = find("settings.account.signIn");
    return button && button->isEnabled() && !button->property("busy").toBool();
  }

  app::testing::LoopbackServer server;
  app::testing::MemoryStore prefs;
  QDateTime now = QDateTime(QDate(2026, 12, 16), QTime(9, 30));
  account::AuthService service{prefs, std::make_shared<kit::FakeSecureStoreBackend>(),
                               [this] { return now; }};
  deep_link::DeepLinkService links;
  account::AuthNotifier auth{service, links, std::chrono::milliseconds(4000)};
  QList<QUrl> browser;
};

// However an attempt ends, the button is free again and the next click opens the browser:
// a callback of another attempt, one whose state expired, a refused exchange, a page left in
// the browser (signed in again while it waits, and left until its state runs out).
TEST_F(SettingsSignIn, EveryFailedAttemptLeavesTheButtonFreeAndARetryOpensTheBrowser) {
  app::testing::LogCapture log;  // each failed attempt is logged
  ASSERT_TRUE(signInFree()) << zt::test::warningText();
  click("settings.account.signIn");
  ASSERT_EQ(browser.size(), 1);
  // While the page waits in the browser, the button stays free and says what to do.
  EXPECT_TRUE(signInFree());
  ASSERT_NE(find("settings.account.waiting"), nullptr);
  page.picture("settings", "account-waiting-for-browser");

  callBack(lastState() + QStringLiteral("x"));
  pump();
  EXPECT_TRUE(signInFree());
  EXPECT_EQ(find("settings.account.waiting"), nullptr);
  ASSERT_NE(find("settings.account.error"), nullptr);
  page.picture("settings", "account-state-mismatch");

  click("settings.account.signIn");
  ASSERT_EQ(browser.size(), 2);
  now = now.addSecs(601);
  callBack(lastState());
  now = now.addSecs(-601);
  pump();
  EXPECT_TRUE(signInFree());
  EXPECT_EQ(
      find("settings.account.error")->property("message").toString(),
      QStringLiteral("Sign-in failed: state mismatch (possible CSRF attempt). Please retry."));

  click("settings.account.signIn");
  ASSERT_EQ(browser.size(), 3);
  callBack(lastState());
  ASSERT_TRUE(pumpUntil([&] { return signInFree(); }));
  EXPECT_EQ(find("settings.account.error")->property("message").toString(),
            QStringLiteral("Sign-in failed: code exchange rejected. Please retry."));
  page.picture("settings", "account-exchange-rejected");

  click("settings.account.signIn");
  ASSERT_EQ(browser.size(), 4);
  EXPECT_EQ(find("settings.account.error"), nullptr);
  click("settings.account.signIn");  // the user closed the browser and tries again
  ASSERT_EQ(browser.size(), 5);
  EXPECT_NE(lastState(), QUrlQuery(browser[3]).queryItemValue(QStringLiteral("state")));
  ASSERT_TRUE(pumpUntil([&] { return find("settings.account.waiting") == nullptr; }, 10000));
  EXPECT_TRUE(signInFree());
  click("settings.account.signIn");
  EXPECT_EQ(browser.size(), 6);
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

}  // namespace
}  // namespace zt::app::settings::testing
