// Opens the applications page inside the application's shell against a fake core and fake
// scans, walks the installed list, the uninstall sheet (wide and narrow), the bundle
// contents dialog and the other three tabs, and pictures every view in dark and light
// (build/artifacts/apps); fails on any QML warning.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPromise>
#include <QTemporaryDir>

#include "apps_page/apps_world.h"
#include "apps_services/fake_runner.h"
#include "apps_state/fakes.h"
#include "core/router/shell_settings.h"
#include "core/shell/shell_scope.h"
#include "features/apps/presenters/apps_scope.h"
#include "l10n/localization_scope.h"
#include "shared/utils/formatters.h"
#include "shared/utils/loop_task.h"
#include "support/hostile_names.h"
#include "support/page_tabs.h"
#include "support/page_view_test.h"
#include "support/warning_collector.h"

namespace zt::app::apps {
namespace {

using testing::addon;
using testing::app;
using testing::extension;
using zt::test::pump;
using zt::test::pumpUntil;

// The shown elements below `item` with the key.
void collectShown(QQuickItem* item, const QString& name, QList<QQuickItem*>& found) {
  if (!item || !item->isVisible()) return;
  if (item->objectName() == name) found << item;
  for (QQuickItem* child : item->childItems()) collectShown(child, name, found);
}

class AppsPage : public zt::test::PageViewTest, protected testing::AppsWorld {
 protected:
  static void SetUpTestSuite() {
    PageViewTest::SetUpTestSuite();
    ShellScope::setShared(std::make_unique<ShellScope>(std::make_shared<MemoryShellSettings>()));
  }
  static void TearDownTestSuite() {
    AppsScope::setShared(nullptr);
    PageViewTest::TearDownTestSuite();
  }

  void SetUp() override {
    PageViewTest::SetUp();
    fillFixtures();
    share();
  }
  void TearDown() override {
    PageViewTest::TearDown();
    AppsScope::setShared(nullptr);
  }

  void openApps(QSize size) {
    openRoot(size);
    ShellScope::shared().router()->go(QStringLiteral("/apps"));
    pump();
    ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("apps.installed.rows")) != nullptr; }))
        << zt::test::warningText();
  }
  void openTab(int tab) {
    AppsScope::shared().setSelectedTab(tab);
    pump(20);
  }
  void startStudioUninstall() {
    AppsScope::shared().appAction(studioPath, 4);
    ASSERT_TRUE(
        pumpUntil([&] { return uninstall->state().status == UninstallStatus::confirming; }));
    pump(20);
  }
};

TEST_F(AppsPage, InstalledListAndTheWideSheet) {
  openApps(QSize(1600, 900));
  ASSERT_NE(find(QStringLiteral("page-apps")), nullptr);
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("apps.installed.row.Sound Studio")); }));
  EXPECT_NE(find(QStringLiteral("apps.installed.sources")), nullptr);
  // The row's data is what the sheet would tick: the loose match on "Sound" is not counted.
  AppListModel* rows = AppsScope::shared().appRows();
  const auto studioData = [&] {
    for (int i = 0; i < rows->rowCount(); ++i) {
      const QModelIndex index = rows->index(i);
      if (rows->data(index, AppListModel::KeyRole).toString() == studioPath) {
        return rows->data(index, AppListModel::LeftoverRole).toString();
      }
    }
    return QString();
  };
  ASSERT_TRUE(pumpUntil([&] { return !studioData().isEmpty(); }));
  EXPECT_EQ(studioData(), "+" + formatBytes(157286400 + 41943040 + 4096 + 65536) + " data");
  picture(QStringLiteral("apps"), QStringLiteral("installed"));
  // The row with the focus shows Contents and Uninstall where its source and size were.
  find(QStringLiteral("apps.installed.row.Sound Studio"))->forceActiveFocus();
  pump();
  picture(QStringLiteral("apps"), QStringLiteral("installed-row-actions"));

  click(QStringLiteral("apps.installed.source.7"));
  EXPECT_NE(find(QStringLiteral("apps.installed.row.Notes")), nullptr);
  EXPECT_EQ(find(QStringLiteral("apps.installed.row.Editor")), nullptr);
  click(QStringLiteral("apps.installed.source.-1"));

  running = true;
  startStudioUninstall();
  EXPECT_NE(find(QStringLiteral("apps.installed.rows")), nullptr);  // beside the sheet
  ASSERT_NE(find(QStringLiteral("apps.sheet.running")), nullptr);
  EXPECT_FALSE(find(QStringLiteral("apps.sheet.uninstall"))->isEnabled());
  // A loose match on one word of the name is offered unticked, and a link the uninstaller
  // would refuse says why and cannot be ticked.
  EXPECT_FALSE(uninstall->state().selectedPaths.contains("/home/ann/Library/Caches/Sound"));
  EXPECT_FALSE(uninstall->state().selectedPaths.contains("/home/ann/Library/Caches/Sound Studio"));
  ASSERT_NE(find(QStringLiteral("apps.sheet.kept")), nullptr);
  picture(QStringLiteral("apps"), QStringLiteral("sheet-wide-running"));

  running = false;
  click(QStringLiteral("apps.sheet.checkAgain"));
  pump(20);
  EXPECT_EQ(find(QStringLiteral("apps.sheet.running")), nullptr);
  EXPECT_TRUE(find(QStringLiteral("apps.sheet.uninstall"))->isEnabled());
  picture(QStringLiteral("apps"), QStringLiteral("sheet-wide"));

  click(QStringLiteral("apps.sheet.uninstall"));
  ASSERT_NE(find(QStringLiteral("apps.sheet.outcome")), nullptr);
  picture(QStringLiteral("apps"), QStringLiteral("sheet-uninstalling"));
  EXPECT_EQ(core->removed.size(), 4);
  core->uninstall->addResult(UninstallResultData(
      946000000, 4, 7,
      {"\tBlocked: /a (protected)", "\tBlocked: /b (protected)", "\tBlocked: /c (protected)",
       "\tBlocked: /d (protected)", "\tBlocked: /e (protected)", "\tBlocked: /f (protected)",
       "\tBlocked: /g (protected)"},
      {studioPath + "/"}, true, QString(), QString()));
  core->uninstall->finish();
  ASSERT_TRUE(pumpUntil([&] { return uninstall->state().status == UninstallStatus::complete; }));
  pump(20);
  ASSERT_NE(find(QStringLiteral("apps.sheet.errors")), nullptr);
  EXPECT_EQ(AppsScope::shared().sheet().errorText.count('\n'), 4);
  picture(QStringLiteral("apps"), QStringLiteral("sheet-complete-warnings"));
  click(QStringLiteral("apps.sheet.done"));
  EXPECT_EQ(uninstall->state().status, UninstallStatus::idle);
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(AppsPage, OpenStartsTheApplicationAndSaysWhenItCannot) {
  openApps(QSize(1440, 900));
  AppsScope::shared().appAction(studioPath, 0);
  pump();
  EXPECT_EQ(launcher->launched, QStringList{studioPath});
  EXPECT_TRUE(feedback->events.isEmpty());
  EXPECT_TRUE(desktop->events.isEmpty()) << "the bundle is not handed to a file opener";

  launcher->starts = false;
  AppsScope::shared().appAction(studioPath, 0);
  ASSERT_TRUE(pumpUntil([&] { return feedback->events.contains("toast error"); }));
  EXPECT_EQ(feedback->events, (QStringList{"warning Could not start Sound Studio", "toast error"}));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(AppsPage, NarrowSheetReplacesTheListAndAFailureStays) {
  openApps(QSize(900, 600));
  startStudioUninstall();
  EXPECT_EQ(find(QStringLiteral("apps.installed.rows")), nullptr);
  ASSERT_NE(find(QStringLiteral("apps.sheet")), nullptr);
  QQuickItem* buttons = find(QStringLiteral("apps.sheet.buttons"));
  ASSERT_NE(buttons, nullptr);
  EXPECT_GT(buttons->y(), 0);  // a bar under 640 pixels puts its buttons on a second row
  picture(QStringLiteral("apps"), QStringLiteral("sheet-narrow"));

  click(QStringLiteral("apps.sheet.uninstall"));
  core->uninstall->setException(std::make_exception_ptr(std::runtime_error("bridge closed")));
  core->uninstall->finish();
  ASSERT_TRUE(pumpUntil([&] { return uninstall->state().status == UninstallStatus::error; }));
  pump(20);
  ASSERT_NE(find(QStringLiteral("apps.sheet.errors")), nullptr);
  picture(QStringLiteral("apps"), QStringLiteral("sheet-failed"));
  EXPECT_TRUE(feedback->events.isEmpty());
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(AppsPage, BundleContentsDialog) {
  core->leftovers["com.vendor.soundstudio"] << LeftoverFileData(
      "/home/ann/Library/Application Support/Sound Studio/Sessions/Archive/2026/December/"
      "Mixdown stems and bounces/Final masters for review",
      2097152, "appSupport", 0, std::nullopt);
  openApps(QSize(1440, 900));
  AppsScope::shared().appAction(studioPath, 3);
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("apps.contents.entries")) != nullptr; }));
  EXPECT_EQ(find(QStringLiteral("apps.contents.up")), nullptr);
  picture(QStringLiteral("apps"), QStringLiteral("contents-bundle"));
  AppsScope::shared().contentsEnter(studioPath + "/Contents", "Contents");
  ASSERT_TRUE(pumpUntil([&] { return AppsScope::shared().contents().mode == u"list"; }));
  AppsScope::shared().contentsEnter(studioPath + "/Contents/MacOS", "MacOS");
  ASSERT_TRUE(pumpUntil([&] { return AppsScope::shared().contents().crumbs.size() == 3; }));
  AppsScope::shared().contentsEnter(studioPath + "/Contents/MacOS/../../..", "Outside");
  EXPECT_EQ(AppsScope::shared().contents().crumbs.size(), 3);
  pump(10);
  picture(QStringLiteral("apps"), QStringLiteral("contents-folder"));
  click(QStringLiteral("apps.contents.crumb.0"));
  ASSERT_TRUE(pumpUntil([&] { return AppsScope::shared().contents().crumbs.size() == 1; }));
  click(QStringLiteral("section-tab-external"));
  ASSERT_TRUE(
      pumpUntil([&] { return find(QStringLiteral("apps.contents.external.summary")) != nullptr; }));
  picture(QStringLiteral("apps"), QStringLiteral("contents-external"));
  // A place too long for its row is cut in the middle, inside the row.
  QList<QQuickItem*> paths;
  collectShown(page.view->contentItem(), QStringLiteral("apps.contents.external.path"), paths);
  ASSERT_FALSE(paths.isEmpty());
  bool cut = false;
  for (QQuickItem* path : paths) {
    EXPECT_GE(path->x(), 24) << path->property("text").toString().toStdString();
    EXPECT_LE(path->x() + path->width(), path->parentItem()->width());
    cut = cut || path->property("truncated").toBool();
  }
  EXPECT_TRUE(cut);

  // Opened again, the dialog starts on the bundle, and its tab bar with it.
  click(QStringLiteral("apps.contents.close"));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("apps.contents.tabs")) == nullptr; }));
  AppsScope::shared().appAction(studioPath, 3);
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("apps.contents.entries")) != nullptr; }));
  QQuickItem* bundleTab = find(QStringLiteral("section-tab-bundle"));
  ASSERT_NE(bundleTab, nullptr);
  EXPECT_TRUE(bundleTab->property("selected").toBool());
  EXPECT_EQ(find(QStringLiteral("apps.contents.external.summary")), nullptr);
  page.view->resize(900, 600);
  pump(10);
  picture(QStringLiteral("apps"), QStringLiteral("contents-bundle-900x600"));
  click(QStringLiteral("section-tab-external"));
  picture(QStringLiteral("apps"), QStringLiteral("contents-external-900x600"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(AppsPage, StartupAddonsAndExtensionsTabs) {
  openApps(QSize(1440, 900));
  openTab(kStartupTab);
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("apps.startup.rows")) != nullptr; }));
  EXPECT_NE(find(QStringLiteral("apps.startup.row.Sync Helper")), nullptr);
  picture(QStringLiteral("apps"), QStringLiteral("startup"));
  click(QStringLiteral("apps.startup.switch.0"));
  ASSERT_TRUE(pumpUntil([&] { return !startup->state().items.at(0).enabled(); }));
  EXPECT_EQ(feedback->events, QStringList{"toast success"});

  openTab(kExtensionsTab);
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("apps.extensions.rows")) != nullptr; }));
  EXPECT_NE(find(QStringLiteral("apps.extensions.notice")), nullptr);
  // On Linux no setting grants the access: the notice names the browser and offers no
  // button that would open nothing.
  const AppsListTabView extensions = AppsScope::shared().extensions();
  EXPECT_EQ(extensions.noticeTitle,
            QStringLiteral("Tarvo could not read the extensions of Chromium"));
  EXPECT_FALSE(extensions.noticeBody.contains(QStringLiteral("Full Disk Access")));
  EXPECT_FALSE(extensions.hasNoticeAction);
  picture(QStringLiteral("apps"), QStringLiteral("extensions"));

  openTab(kAddonsTab);
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("apps.addons.rows")) != nullptr; }));
  EXPECT_EQ(AppsScope::shared().addons().countText, QStringLiteral("3 items"));
  picture(QStringLiteral("apps"), QStringLiteral("addons"));
  // In the smallest window the chips take another line rather than run under the switch.
  page.view->resize(900, 600);
  for (const QString& language : {QStringLiteral("de"), QStringLiteral("pt")}) {
    LocalizationScope::shared().setExplicitLanguage(language);
    pump();
    const QQuickItem* toggle = find(QStringLiteral("apps.addons.hideVendor"));
    ASSERT_NE(toggle, nullptr);
    const QRectF switchRow = toggle->parentItem()->mapRectToScene(
        QRectF(0, 0, toggle->parentItem()->width(), toggle->parentItem()->height()));
    QList<const QQuickItem*> chips;
    for (const AppsChoice& choice : AppsScope::shared().addons().chips) {
      const QQuickItem* chip = find(QStringLiteral("apps.addons.chip.%1").arg(choice.value));
      EXPECT_NE(chip, nullptr) << language.toStdString() << ": " << choice.value;
      if (chip) chips << chip;
    }
    EXPECT_EQ(chips.size(), 4) << language.toStdString();
    for (const QQuickItem* chip : chips) {
      const QRectF rect = chip->mapRectToScene(QRectF(0, 0, chip->width(), chip->height()));
      EXPECT_FALSE(rect.intersects(switchRow))
          << language.toStdString() << ": " << chip->objectName().toStdString();
      EXPECT_LE(rect.right(), page.view->width()) << chip->objectName().toStdString();
    }
  }
  LocalizationScope::shared().setExplicitLanguage(QString());
  page.view->resize(1440, 900);
  pump();
  click(QStringLiteral("apps.addons.chip.3"));
  ASSERT_NE(find(QStringLiteral("apps.addons.message")), nullptr);
  picture(QStringLiteral("apps"), QStringLiteral("addons-all-hidden"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(AppsPage, EveryTabLabelOpensItsOwnView) {
  openApps(QSize(1440, 900));
  zt::test::expectEveryTabShowsItsView(*page.view, zt::test::pageTabsOf(QStringLiteral("apps")));
  EXPECT_TRUE(zt::test::warningText().empty()) << zt::test::warningText();
}

TEST_F(AppsPage, LinuxStartupItemsAndAddonsAreGroupedByTheirSources) {
  core->startup = {
      StartupItemData("zelmor_tarvo.zelmor_tarvo.desktop", "Zelmor Tarvo",
                      "/home/ann/.config/autostart/zelmor_tarvo.zelmor_tarvo.desktop", 1, true, 1,
                      "Runs: zelmor-tarvo | Runs at login", false),
      StartupItemData("xdg-user-dirs.desktop", "User folders update",
                      "/etc/xdg/autostart/xdg-user-dirs.desktop", 2, false, 1,
                      "Runs: xdg-user-dirs-update", false),
      StartupItemData("pipewire.service", "PipeWire Multimedia Service",
                      "/usr/lib/systemd/user/pipewire.service", 3, true, 1,
                      "Runs: pipewire | Runs at login", false),
  };
  SystemAddon own =
      addon("zelmor_tarvo.zelmor_tarvo.desktop", AddonType::linuxAutostart, AddonStatus::unknown);
  own.displayName = QStringLiteral("Zelmor Tarvo");
  addonService->addons = {
      own,
      addon("xdg-user-dirs.desktop", AddonType::linuxAutostart, AddonStatus::disabled, true),
      addon("notes-sync.service", AddonType::linuxSystemdService, AddonStatus::active),
      addon("cron.service", AddonType::linuxSystemdSystemService, AddonStatus::active, true),
      addon("ssh.service", AddonType::linuxSystemdSystemService, AddonStatus::inactive, true),
  };
  openApps(QSize(1440, 900));
  openTab(kStartupTab);
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("apps.startup.rows")) != nullptr; }));
  QStringList headers;
  QStringList badges;
  for (const AppsListRow& row : AppsScope::shared().startup().rows) {
    if (row.header) {
      headers << row.title;
    } else {
      badges << row.badge;
    }
  }
  EXPECT_EQ(headers, (QStringList{"User Autostart Entries", "System Autostart Entries",
                                  "Systemd User Units"}));
  EXPECT_EQ(badges, (QStringList{"Autostart", "Autostart", "User Unit"}));
  picture(QStringLiteral("apps"), QStringLiteral("startup-linux"));

  openTab(kAddonsTab);
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("apps.addons.rows")) != nullptr; }));
  // The system's units and entries are hidden at first.
  EXPECT_EQ(AppsScope::shared().addons().countText, QStringLiteral("2 items"));
  for (const AppsListRow& row : AppsScope::shared().addons().rows) {
    EXPECT_FALSE(row.detail.contains(u"RunAtLoad")) << row.detail.toStdString();
  }
  picture(QStringLiteral("apps"), QStringLiteral("addons-linux"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// A Linux system: desktop entries with their icons, removal plans and installed files.
class LinuxAppsPage : public AppsPage {
 protected:
  LinuxAppsPage() { onLinux = true; }

  QString write(const QString& relative, const QByteArray& content) {
    const QString path = bundles.path() + "/" + relative;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
  }
  void startUninstall(const QString& path) {
    AppsScope::shared().appAction(path, 4);
    ASSERT_TRUE(
        pumpUntil([&] { return uninstall->state().status == UninstallStatus::confirming; }));
    pump(20);
  }
  void answerUninstall(const UninstallResultData& result) {
    click(QStringLiteral("apps.sheet.uninstall"));
    ASSERT_TRUE(core->uninstall);
    core->uninstall->addResult(result);
    core->uninstall->finish();
    ASSERT_TRUE(pumpUntil([&] { return uninstall->state().status == UninstallStatus::complete; }));
    pump(20);
  }
  void lookAt(const QString& name) { picture(QStringLiteral("apps"), name); }
};

TEST_F(LinuxAppsPage, TheSheetShowsTheCommandAndSaysHowTheRemovalEnded) {
  QImage art(96, 96, QImage::Format_ARGB32);
  art.fill(QColor(0xFF2E8B57));
  const QString iconPath = bundles.path() + "/art/gallery.png";
  QDir().mkpath(bundles.path() + "/art");
  ASSERT_TRUE(art.save(iconPath));
  const QString gallery = write(
      "applications/gallery.desktop",
      ("[Desktop Entry]\nType=Application\nName=Image Viewer\nIcon=" + iconPath + "\n").toUtf8());
  const QString command = "/usr/bin/pkexec /usr/bin/apt-get remove --yes -- image-gallery:amd64";
  core->apps = {app("Image Viewer", gallery, 524288, "gallery", 5, "1.0~beta-2", "Ann Example")};
  core->plans.insert(gallery, "deb:image-gallery:amd64\n" + command);
  openApps(QSize(1600, 900));
  ASSERT_TRUE(pumpUntil([&] {
    return !AppsScope::shared()
                .appRows()
                ->data(AppsScope::shared().appRows()->index(0), AppListModel::IconRole)
                .toString()
                .isEmpty();
  }));
  picture(QStringLiteral("apps"), QStringLiteral("installed-linux"));

  startUninstall(gallery);
  const UninstallSheetView sheet = AppsScope::shared().sheet();
  EXPECT_EQ(sheet.planText, "Removes the package image-gallery:amd64 with apt");
  EXPECT_EQ(sheet.planCommand, command);
  EXPECT_EQ(sheet.emptyBody, "Only the app itself will be removed.");
  EXPECT_TRUE(sheet.canConfirm);
  ASSERT_NE(find(QStringLiteral("apps.sheet.command")), nullptr);
  lookAt(QStringLiteral("sheet-linux-plan"));

  answerUninstall(UninstallResultData(0, 0, 1, {"The administrator prompt was dismissed"}, {}, true,
                                      QString(), QString()));
  EXPECT_EQ(AppsScope::shared().sheet().completeTitle, "Not uninstalled");
  EXPECT_EQ(AppsScope::shared().sheet().errorText, "The administrator prompt was dismissed");
  EXPECT_EQ(AppsScope::shared().sheet().freedText, "");
  lookAt(QStringLiteral("sheet-linux-refused"));
  click(QStringLiteral("apps.sheet.done"));

  startUninstall(gallery);
  answerUninstall(
      UninstallResultData(0, 0, 1, {"pkexec is not installed"}, {}, true, QString(), QString()));
  EXPECT_EQ(AppsScope::shared().sheet().errorText, "pkexec is not installed");
  lookAt(QStringLiteral("sheet-linux-missing-tool"));
  click(QStringLiteral("apps.sheet.done"));

  startUninstall(gallery);
  // The package tool removed it: the entry is not a path the uninstall moved.
  answerUninstall(UninstallResultData(524288, 1, 0, {}, {}, true, "image-gallery",
                                      "pkexec /usr/bin/apt-get remove --yes -- image-gallery"));
  EXPECT_EQ(AppsScope::shared().sheet().completeTitle, "Uninstall complete");
  lookAt(QStringLiteral("sheet-linux-complete"));
  click(QStringLiteral("apps.sheet.done"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// Every hostile application name on its tile and in the sheet's sentences, at 900 × 600: the
// row's name on one line, escaped; the initials whole characters; "{name} has been removed"
// with the name isolated, so a name that begins right to left keeps the sentence in order.
TEST_F(LinuxAppsPage, HostileNamesOnTheTileAndInTheRemovalSentence) {
  const QString entry =
      write("applications/tool.desktop", "[Desktop Entry]\nType=Application\nName=Tool\n");
  core->plans.insert(entry, "deb:tool:amd64\n/usr/bin/pkexec /usr/bin/apt-get remove -- tool");
  core->apps = {app("Tool", entry, 524288, "tool", 5, "1.0", "Ann Example")};
  openApps(QSize(900, 600));
  int n = 0;
  for (const zt::test::HostileName& name : zt::test::hostileNames()) {
    // Names reach the page as the core's text.
    const std::optional<QString> text = zt::test::textOf(name);
    if (!text) continue;
    SCOPED_TRACE(name.what);
    core->apps = {app(*text, entry, 524288, "tool", 5, "1.0", "Ann")};
    installed->loadApps();
    ASSERT_TRUE(pumpUntil(
        [&] { return zt::test::textsShowing(page.view->contentItem(), name.shown) > 0; }));
    pump();
    EXPECT_EQ(zt::test::checkShownName(page.view->contentItem(), name.shown), QString());
    const QString initials =
        AppsScope::shared()
            .appRows()
            ->data(AppsScope::shared().appRows()->index(0), AppListModel::InitialsRole)
            .toString();
    EXPECT_TRUE(initials.isValidUtf16()) << initials.toStdString();
    EXPECT_FALSE(initials.contains(QChar::ReplacementCharacter));
    if (n == 0 || QByteArray(name.what).startsWith("Hebrew") ||
        QByteArray(name.what).startsWith("emoji first")) {
      zt::test::pictureInBothThemes(*page.view, QStringLiteral("apps"),
                                    QStringLiteral("installed-hostile-name-") + QString::number(n) +
                                        QStringLiteral("-900x600"));
    }

    startUninstall(entry);
    answerUninstall(UninstallResultData(524288, 1, 0, {}, {}, true, "tool",
                                        "pkexec /usr/bin/apt-get remove -- tool"));
    const QString line = AppsScope::shared().sheet().completeLine;
    EXPECT_TRUE(line.contains(QChar(0x2068) + name.shown + QChar(0x2069))) << line.toStdString();
    EXPECT_FALSE(line.isRightToLeft()) << line.toStdString();
    EXPECT_EQ(zt::test::checkShownName(page.view->contentItem(), name.shown), QString());
    if (QByteArray(name.what).startsWith("Hebrew") || n == 0) {
      zt::test::pictureInBothThemes(
          *page.view, QStringLiteral("apps"),
          QStringLiteral("sheet-hostile-name-") + QString::number(n) + QStringLiteral("-900x600"));
    }
    click(QStringLiteral("apps.sheet.done"));
    ++n;
  }
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

TEST_F(LinuxAppsPage, TheContentsDialogListsWhatThePackageInstalled) {
  const QString gallery = write("applications/gallery.desktop", "[Desktop Entry]\n");
  const QString binary = write("usr/bin/image-gallery", QByteArray(1572864, 'b'));
  const QString manual = write("usr/share/man/man1/image-gallery.1.gz", QByteArray(2048, 'm'));
  const QString own = write("applications/own.desktop", "[Desktop Entry]\n");
  core->apps = {app("Image Viewer", gallery, 1576960, "gallery", 5),
                app("My Script", own, 0, "own", 2)};
  core->plans.insert(gallery,
                     "deb:image-gallery\n/usr/bin/pkexec /usr/bin/apt-get remove --yes "
                     "-- image-gallery");
  core->plans.insert(own, std::nullopt);
  filesRunner->answers.insert(
      "dpkg-query -L -- image-gallery",
      "/.\n" + bundles.path() + "/usr\n" + binary + "\n" + manual + "\n" + gallery + "\n");
  openApps(QSize(1440, 900));
  AppsScope::shared().appAction(gallery, 3);
  ASSERT_TRUE(pumpUntil([&] { return AppsScope::shared().contents().mode == u"list"; }));
  pump(10);
  const PackageDialogView contents = AppsScope::shared().contents();
  ASSERT_EQ(contents.rows.size(), 3);
  EXPECT_EQ(contents.rows[0].name, gallery);
  EXPECT_EQ(contents.rows[1].sizeText, "1.5 MB");
  EXPECT_FALSE(contents.canOpenFolder);
  EXPECT_EQ(contents.footerCount, "3 items");
  EXPECT_TRUE(contents.tabs[0].label.startsWith("Installed Files"));
  lookAt(QStringLiteral("contents-linux-files"));
  click(QStringLiteral("apps.contents.close"));
  ASSERT_TRUE(pumpUntil([&] { return find(QStringLiteral("apps.contents.tabs")) == nullptr; }));

  AppsScope::shared().appAction(own, 3);
  ASSERT_TRUE(pumpUntil([&] { return AppsScope::shared().contents().mode == u"error"; }));
  pump(10);
  EXPECT_EQ(AppsScope::shared().contents().message,
            "Tarvo cannot tell which files belong to this app");
  lookAt(QStringLiteral("contents-linux-unknown"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// A package whose tool tells no installed size: the first tab sums the files it lists.
TEST_F(LinuxAppsPage, APackageWithoutItsSizeSumsTheFilesItLists) {
  const QString tool = write("applications/tool.desktop", "[Desktop Entry]\n");
  const QString binary = write("usr/bin/tool", QByteArray(1572864, 'b'));
  const QString data = write("usr/share/tool/data.bin", QByteArray(524288, 'd'));
  core->apps = {app("Tool", tool, 0, "tool", 5)};
  core->plans.insert(tool, "deb:tool\n/usr/bin/pkexec /usr/bin/apt-get remove --yes -- tool");
  filesRunner->answers.insert("dpkg-query -L -- tool", "/.\n" + bundles.path() + "/usr\n" + binary +
                                                           "\n" + data + "\n" + tool + "\n");
  openApps(QSize(1440, 900));
  AppsScope::shared().appAction(tool, 3);
  ASSERT_TRUE(pumpUntil([&] { return AppsScope::shared().contents().mode == u"list"; }));
  pump(10);
  EXPECT_EQ(AppsScope::shared().contents().tabs[0].label,
            "Installed Files (" + formatBytes(1572864 + 524288 + QFileInfo(tool).size()) + ")");
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

// An application no package, Flatpak, snap or AppImage accounts for is not removed, and the
// sheet says only that: no line promises that the application goes, no count of what would.
TEST_F(LinuxAppsPage, WithoutAPlanTheSheetSaysNothingIsRemoved) {
  const QString own = write("applications/own.desktop", "[Desktop Entry]\n");
  core->apps = {app("My Script", own, 0, "own", 2)};
  core->plans.insert(own, std::nullopt);
  openApps(QSize(1440, 900));
  startUninstall(own);
  const UninstallSheetView sheet = AppsScope::shared().sheet();
  EXPECT_TRUE(sheet.planText.startsWith("Tarvo cannot tell what installed this app"));
  EXPECT_EQ(sheet.emptyBody, "Nothing will be removed.");
  EXPECT_EQ(sheet.summary, "Nothing will be removed.");
  EXPECT_FALSE(sheet.canConfirm);
  lookAt(QStringLiteral("sheet-linux-no-plan"));
  EXPECT_TRUE(zt::test::collectedWarnings().isEmpty()) << zt::test::warningText();
}

}  // namespace
}  // namespace zt::app::apps
