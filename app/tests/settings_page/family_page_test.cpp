// The product-family page from Settings › About, driven by the keyboard and through the
// accessibility tree: the promotion card is a button in the Tab order; the page keeps the
// focus inside while it is open, every card and link it shows opens the download page
// through its action, Escape closes it and the focus goes back to the card. Pictured in
// dark and light and at 900×600 in German and Portuguese (build/artifacts/family).
#include <QQuickItem>
#include <QTest>

#include "core/router/page_routes.h"
#include "core/router/shell_settings.h"
#include "core/shell/shell_scope.h"
#include "licenses/license_registry.h"
#include "services/desktop_opener.h"
#include "settings/settings_fixture.h"
#include "support/accessibility_tree.h"
#include "support/page_view_test.h"
#include "support/tab_walk.h"
#include "support/warning_collector.h"
#include "theme/zm_motion.h"

namespace zt::app::settings::testing {
namespace {

using zt::test::pump;

class RecordingOpener final : public kit::DesktopOpener {
 public:
  explicit RecordingOpener(QList<QUrl>& opened) : opened_(opened) {}
  bool openUrl(const QUrl& url) override {
    opened_ << url;
    return true;
  }
  bool revealInFileManager(const QString&) override { return false; }

 private:
  QList<QUrl>& opened_;
};

class FamilyPage : public SettingsFixture {
 protected:
  static void SetUpTestSuite() {
    SettingsFixture::SetUpTestSuite();
    kit::ZmMotion::instance()->setAnimationsDisabled(true);
    ShellScope::setShared(std::make_unique<ShellScope>(std::make_shared<MemoryShellSettings>()));
  }
  static void TearDownTestSuite() {
    SettingsScope::setShared(nullptr);
    kit::ZmMotion::instance()->setAnimationsDisabled(false);
  }

  void adjust(SettingsServices& services) override {
    services.showFamily = [] { ShellScope::shared().pages()->push(PushedPage::productFamily); };
    services.updateCard = page_routes::updateSettingsCardUrl();
  }

  void SetUp() override {
    SettingsFixture::SetUp();
    kit::DesktopOpener::install(std::make_unique<RecordingOpener>(opened));
    zt::test::startCollectingWarnings();
    SettingsScope::setShared(std::move(scope));
    page.open(QSize(1200, 780));
    ShellScope::shared().router()->go(QStringLiteral("/settings"));
    pump();
    page.click(QStringLiteral("settings.section.about"));
  }
  void TearDown() override {
    ShellScope::shared().pages()->clear();
    page.close();
    kit::DesktopOpener::install(nullptr);
    zt::test::stopCollectingWarnings();
  }

  SettingsScope& settings() { return SettingsScope::shared(); }
  QQuickItem* find(const QString& name) const { return page.find(name); }
  QQuickWindow& window() { return *page.view; }
  bool isBelow(QQuickItem* item, const QString& name) const {
    QQuickItem* ancestor = find(name);
    return item && ancestor && (item == ancestor || ancestor->isAncestorOf(item));
  }
  void key(Qt::Key key) {
    QTest::keyClick(page.view.get(), key);
    pump(2);
  }

  QList<QUrl> opened;
  zt::test::PageView page;
};

TEST_F(FamilyPage, ThePromotionCardIsAButtonInTheTabOrder) {
  QQuickItem* card = find(QStringLiteral("settings.about.family.press"));
  ASSERT_NE(card, nullptr) << zt::test::warningText();
  QAccessibleInterface* node = zt::test::accessibleNodeOf(window(), card);
  ASSERT_NE(node, nullptr) << "not in the tree";
  EXPECT_EQ(node->role(), QAccessible::Button);
  EXPECT_EQ(node->text(QAccessible::Name), settings().about().family.promoTitle);
  EXPECT_TRUE(card->activeFocusOnTab());

  // Tab reaches it, and Return opens the page from there.
  window().requestActivate();
  for (int i = 0; i < 300 && window().activeFocusItem() != card; ++i) key(Qt::Key_Tab);
  ASSERT_EQ(window().activeFocusItem(), card) << "Tab never reaches the card";
  key(Qt::Key_Return);
  EXPECT_NE(find(QStringLiteral("page-family")), nullptr);
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(FamilyPage, KeepsTheFocusActsOnEveryCardAndClosesOnEscape) {
  QQuickItem* card = find(QStringLiteral("settings.about.family.press"));
  ASSERT_NE(card, nullptr);
  card->forceActiveFocus();
  QAccessibleInterface* promo = zt::test::accessibleNodeOf(window(), card);
  ASSERT_NE(promo, nullptr);
  promo->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  pump();
  ASSERT_NE(find(QStringLiteral("page-family")), nullptr);
  // What the page covers is hidden: nothing of the shell is shown, reached or read out.
  EXPECT_EQ(find(QStringLiteral("page-settings")), nullptr);
  EXPECT_EQ(find(QStringLiteral("app-sidebar")), nullptr);

  // Tab goes round the page's own controls only; Return on one never reaches a page below.
  QStringList visited;
  for (int i = 0; i < 40; ++i) {
    key(Qt::Key_Tab);
    QQuickItem* focused = window().activeFocusItem();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(isBelow(focused, QStringLiteral("pushed-page")))
        << focused->objectName().toStdString() << " is outside the family page";
    if (focused->activeFocusOnTab()) visited << focused->objectName();
  }
  EXPECT_TRUE(visited.contains(QStringLiteral("zelmor-family-close")));
  EXPECT_TRUE(visited.contains(QStringLiteral("family-product-card.press")));
  const QString location = ShellScope::shared().router()->location();
  for (int i = 0; i < 40 && window().activeFocusItem()->objectName() !=
                                QStringLiteral("family-product-card.press");
       ++i) {
    key(Qt::Key_Tab);
  }
  key(Qt::Key_Return);
  EXPECT_EQ(opened.size(), 1) << "Return on a card opens its download page";
  EXPECT_EQ(ShellScope::shared().router()->location(), location);

  // Every card and link in the tree is a button or a link whose press opens the download
  // page; nothing lies outside the window.
  opened.clear();
  int actionable = 0;
  const QRect shown(window().mapToGlobal(QPoint(0, 0)), window().size());
  for (QAccessibleInterface* node :
       zt::test::accessibleNodesBelow(window(), find(QStringLiteral("page-family")))) {
    const std::string name = node->text(QAccessible::Name).toStdString();
    EXPECT_LT(node->rect().left(), shown.right()) << name << " lies off screen";
    EXPECT_GT(node->rect().right(), shown.left()) << name << " lies off screen";
    if (node->role() != QAccessible::Button && node->role() != QAccessible::Link) continue;
    // The page's close button and the window's own buttons act on the page and the window.
    const QString key = node->object()->objectName();
    if (key == QStringLiteral("zelmor-family-close") || key.startsWith(QLatin1String("window-")))
      continue;
    ++actionable;
    EXPECT_FALSE(node->text(QAccessible::Name).isEmpty());
    ASSERT_NE(node->actionInterface(), nullptr) << name;
    const qsizetype before = opened.size();
    node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(opened.size(), before + 1) << name << ": its press does nothing";
  }
  EXPECT_GE(actionable, 3);
  for (const QUrl& url : opened) EXPECT_EQ(url.path(), QStringLiteral("/downloads"));

  key(Qt::Key_Escape);
  EXPECT_EQ(find(QStringLiteral("page-family")), nullptr);
  EXPECT_NE(find(QStringLiteral("page-settings")), nullptr);
  EXPECT_EQ(window().activeFocusItem(), find(QStringLiteral("settings.about.family.press")))
      << "the focus goes back to the card";
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// At the smallest window each focus a Tab gives lands inside what shows: through Settings ›
// About (the links and the family card below the fold), the licence notices (whose search
// field has the focus as they open) and the family page.
TEST_F(FamilyPage, AtTheSmallestWindowTabKeepsEveryFocusInView) {
  page.view->resize(900, 600);
  pump();
  window().requestActivate();
  const auto expectInView = [&](const char* where) {
    SCOPED_TRACE(where);
    const QStringList outOfView = zt::test::focusOutOfView(window());
    EXPECT_TRUE(outOfView.isEmpty()) << outOfView.join(QStringLiteral("\n")).toStdString();
    EXPECT_GT(zt::test::lastTabWalk().size(), 2)
        << zt::test::lastTabWalk().join(QStringLiteral(", ")).toStdString();
  };
  expectInView("about");
  for (const char* link : {"settings.about.link.licenses", "settings.about.link.privacyPolicy",
                           "settings.about.link.termsOfService", "settings.about.family.press"}) {
    EXPECT_TRUE(zt::test::lastTabWalk().contains(QString::fromLatin1(link))) << link;
  }

  ShellScope::shared().pages()->push(PushedPage::openSourceLicenses);
  ASSERT_TRUE(zt::test::pumpUntil([&] { return find(QStringLiteral("license-search")); }));
  pump();
  ASSERT_NE(window().activeFocusItem(), nullptr);
  EXPECT_EQ(window().activeFocusItem()->objectName(), QStringLiteral("license-search"))
      << "the search field has the focus as the notices open";
  expectInView("licenses");
  ShellScope::shared().pages()->pop();
  pump();

  ShellScope::shared().pages()->push(PushedPage::productFamily);
  pump();
  ASSERT_NE(find(QStringLiteral("page-family")), nullptr);
  expectInView("family");
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// The licence notices as a screen reader reads them: the search field is a named entry with
// its focus and its text, each paragraph of a notice is text in the tree, and Copy is a
// button whose press copies.
TEST_F(FamilyPage, TheLicenceNoticesReachAScreenReader) {
  kit::LicenseRegistry& registry = kit::LicenseRegistry::instance();
  const bool added = registry.entries().isEmpty();
  if (added) {
    registry.addText({QStringLiteral("qt-fixture")},
                     QStringLiteral("MIT License\n\nCopyright (c) 2026 The Fixture Authors\n\n"
                                    "Permission is hereby granted, free of charge."));
  }
  ShellScope::shared().pages()->push(PushedPage::openSourceLicenses);
  ASSERT_TRUE(zt::test::pumpUntil([&] { return find(QStringLiteral("license-search")); }));
  pump();
  QQuickItem* search = find(QStringLiteral("license-search"));
  QAccessibleInterface* field = zt::test::accessibleNodeOf(window(), search);
  ASSERT_NE(field, nullptr) << "the search field is not in the tree";
  EXPECT_EQ(field->role(), QAccessible::EditableText);
  EXPECT_EQ(field->text(QAccessible::Name), QStringLiteral("Search packages or license id"));
  EXPECT_TRUE(field->state().focused);
  EXPECT_TRUE(field->state().editable);
  ASSERT_NE(field->textInterface(), nullptr);
  for (const char character : {'q', 't'}) QTest::keyClick(page.view.get(), character);
  pump(2);
  EXPECT_EQ(field->textInterface()->text(0, field->textInterface()->characterCount()),
            QStringLiteral("qt"));
  for (int i = 0; i < 2; ++i) QTest::keyClick(page.view.get(), Qt::Key_Backspace);
  pump(2);

  QQuickItem* list = find(QStringLiteral("license-list"));
  ASSERT_NE(list, nullptr);
  QAccessibleInterface* row = nullptr;
  for (QAccessibleInterface* node : zt::test::accessibleNodesBelow(window(), list)) {
    if (node->role() == QAccessible::Button) {
      row = node;
      break;
    }
  }
  ASSERT_NE(row, nullptr) << "no package row in the tree";
  row->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  pump(5);

  QQuickItem* detail = find(QStringLiteral("license-detail-pane"));
  ASSERT_NE(detail, nullptr) << "pressing a row opened no notice";
  int paragraphs = 0;
  for (QAccessibleInterface* node : zt::test::accessibleNodesBelow(window(), detail)) {
    auto* item = qobject_cast<QQuickItem*>(node->object());
    if (item && item->inherits("QQuickTextEdit") && node->role() == QAccessible::StaticText &&
        !node->text(QAccessible::Name).isEmpty() && node->textInterface()) {
      ++paragraphs;
    }
  }
  EXPECT_GT(paragraphs, 0) << "the notice is not in the tree";
  QAccessibleInterface* copy =
      zt::test::accessibleNodeOf(window(), find(QStringLiteral("license-copy")));
  ASSERT_NE(copy, nullptr) << "Copy is not in the tree";
  EXPECT_EQ(copy->role(), QAccessible::Button);
  EXPECT_EQ(copy->text(QAccessible::Name), QStringLiteral("Copy"));
  copy->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  pump(2);
  EXPECT_FALSE(detail->property("confirmation").toString().isEmpty()) << "the press copied nothing";
  ShellScope::shared().pages()->pop();
  pump();
  if (added) registry.clear();
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(FamilyPage, Pictured) {
  ShellScope::shared().pages()->push(PushedPage::productFamily);
  pump();
  ASSERT_NE(find(QStringLiteral("page-family")), nullptr);
  page.picture(QStringLiteral("family"), QStringLiteral("family"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

}  // namespace
}  // namespace zt::app::settings::testing
