// The applications page's calls against the real core library on a temporary home: the
// scans answer, and an uninstall of an application folder in the home moves it and its
// ticked cache to the temporary home's Trash and is reported as removed. On Linux the
// installed list holds the home's own desktop entry beside a package's, whose size is what its
// files hold where its package tells none, and which has a removal plan; the installed tab is
// pictured in dark and light (build/artifacts/apps). The packages are the test's own, answered
// from recorded dpkg output; no uninstall of a system application is ever confirmed.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>

#include "apps_e2e/recorded_packages.h"
#include "apps_services/fake_runner.h"
#include "apps_state/fakes.h"
#include "core/bridge/bridge_service.h"
#include "core/router/shell_settings.h"
#include "core/shell/shell_scope.h"
#include "features/apps/presenters/apps_scope.h"
#include "features/apps/services/apps_core.h"
#include "features/apps/state/installed_apps_notifier.h"
#include "features/apps/state/uninstall_notifier.h"
#include "support/bridge_test_support.h"
#include "support/page_view_test.h"
#include "support/qt_app.h"
#include "support/warning_collector.h"

namespace zt::app::apps {
namespace {

using zt::app::testing::failureOf;
using zt::app::testing::settle;

void write(const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(4096, 'x'));
}

// Makes the temporary folder the home of the application and the core; answers its path.
QString useHome(const QTemporaryDir& home) {
  const QString root = QDir(home.path()).canonicalPath();
  qputenv("HOME", QFile::encodeName(root));
  qputenv("XDG_DATA_HOME", QFile::encodeName(root + "/.local/share"));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + "/.config"));
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, root + "/.config");
  return root;
}

void writeText(const QString& path, const QByteArray& text) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

const QByteArray kHomeEntry =
    "[Desktop Entry]\nType=Application\nName=Fixture Notes\nExec=/bin/true\n";

// Scans through the notifier and answers the application at `path`, if the core lists it.
std::optional<InstalledAppData> scannedAt(InstalledAppsNotifier& installed, const QString& path) {
  QFuture<void> scan = installed.loadApps();
  if (!settle(scan)) return std::nullopt;
  for (const InstalledAppData& app : installed.state().apps) {
    if (app.path() == path) return app;
  }
  return std::nullopt;
}

// The uninstall of a Linux application, with its plan from the real core.
UninstallNotifier::Options onLinux(std::shared_ptr<BridgeAppsCore> core) {
  UninstallNotifier::Options options;
  options.isLinux = true;
  options.linuxPlanOf = [core](const QString& path) { return core->linuxUninstallPlan(path); };
  return options;
}

TEST(AppsEndToEnd, ScansAnswerAndAnUninstallGoesToTheTrash) {
  zt::test::ensureQtApp();
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const QString root = useHome(home);
  ASSERT_EQ(failureOf(BridgeService::initialize()), nullptr) << "the core did not start";

  auto core = std::make_shared<BridgeAppsCore>();
  InstalledAppsNotifier installed(core);
  QFuture<void> scan = installed.loadApps();
  ASSERT_TRUE(settle(scan));
  EXPECT_EQ(installed.state().errorMessage, std::nullopt);

  QFuture<QList<StartupItemData>> startup = core->getStartupItems();
  ASSERT_TRUE(settle(startup));
  EXPECT_EQ(failureOf(startup), nullptr);

  const QString app = root + "/Applications/Tool.app";
  write(app + "/Contents/MacOS/tool");
  const QString leftover = root + "/Library/Caches/com.example.tool";
  write(leftover + "/blob");

  auto feedback = std::make_shared<testing::FakeAppsFeedback>();
  UninstallNotifier uninstall(core, installed, feedback, {});
  const InstalledAppData tool("Tool", "com.example.tool", app, "1.0", 4096, std::nullopt, 2, {});
  QFuture<void> started = uninstall.startUninstall(tool);
  ASSERT_TRUE(settle(started));
  ASSERT_EQ(uninstall.state().status, UninstallStatus::confirming);
  if (!uninstall.state().selectedPaths.contains(leftover)) uninstall.togglePath(leftover);
  QFuture<void> done = uninstall.confirmUninstall();
  ASSERT_TRUE(settle(done));
  ASSERT_EQ(uninstall.state().status, UninstallStatus::complete)
      << uninstall.state().errorMessage.value_or(QString()).toStdString();
  EXPECT_TRUE(uninstall.state().appRemoved())
      << uninstall.state().result->failures().join('\n').toStdString();
  EXPECT_FALSE(QFileInfo::exists(app));
  EXPECT_FALSE(QFileInfo::exists(leftover));
  EXPECT_TRUE(QFileInfo::exists(root + "/.local/share/Trash/files/Tool.app"));
  EXPECT_EQ(feedback->events.size(), 1);
  EXPECT_TRUE(feedback->events.first().startsWith("activity Tool "));
}

QByteArray digestOf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
}

// The sheet's default ticks against the real core on a fixture home, in every folder where
// Linux programs keep the user's files: a leftover named by the application's id or its whole
// name is ticked; one found by a word of the name or the name inside a longer one is offered
// unticked; a link to a place the uninstaller takes nothing from is offered with that reason
// and never ticked. A permanent uninstall takes what was ticked, and everything else stays
// as it was.
TEST(AppsEndToEnd, OnlyCertainLeftoversAreTickedAndNothingElseGoes) {
  zt::test::ensureQtApp();
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const QString root = useHome(home);
  qputenv("XDG_CACHE_HOME", QFile::encodeName(root + "/.cache"));
  qputenv("XDG_STATE_HOME", QFile::encodeName(root + "/.local/state"));
  ASSERT_EQ(failureOf(BridgeService::initialize()), nullptr) << "the core did not start";
  auto core = std::make_shared<BridgeAppsCore>();
  InstalledAppsNotifier installed(core);

  const QStringList folders{".config", ".local/share", ".cache", ".local/state"};
  struct Sample {
    QString name;
    QString id;
    QStringList ticked;    // named by the id or the whole name
    QStringList unticked;  // one word of the name, or the name inside a longer one
  };
  const QList<Sample> samples{
      {"ZT Audit Sample",
       "org.zt.AuditSample",
       {"org.zt.AuditSample", "zt-audit-sample"},
       {"sample-history", "my-zt-audit-sample-archive"}},
      {"Notes",
       "org.example.Notes",
       {"org.example.Notes", "notes"},
       {"joplin-notes", "my-notes-archive"}},
  };
  const QString documents = root + "/Documents/keep/report.txt";
  write(documents);
  const QByteArray documentsDigest = digestOf(documents);
  for (const Sample& sample : samples) {
    QStringList ticked;
    QMap<QString, QByteArray> staying;
    const auto place = [&](const QString& path, bool tick) {
      writeText(path + "/data", (path + " of " + sample.name).toUtf8());
      if (tick) {
        ticked << path;
      } else {
        staying[path + "/data"] = digestOf(path + "/data");
      }
    };
    for (const QString& folder : folders) {
      for (const QString& name : sample.ticked) place(root + "/" + folder + "/" + name, true);
      for (const QString& name : sample.unticked) place(root + "/" + folder + "/" + name, false);
    }
    for (const QString& name : sample.ticked) {
      writeText(root + "/.config/autostart/" + name + ".desktop", "[Desktop Entry]\n");
      ticked << root + "/.config/autostart/" + name + ".desktop";
    }
    // Named by the id, but links to a system folder and to the user's documents.
    const QString systemLink = root + "/.cache/" + sample.id + ".link";
    const QString documentsLink = root + "/.local/share/" + sample.id + ".old";
    ASSERT_TRUE(QFile::link(QStringLiteral("/usr/share"), systemLink));
    ASSERT_TRUE(QFile::link(root + "/Documents/keep", documentsLink));
    const QString app = root + "/Applications/" + sample.name + ".app";
    write(app + "/Contents/MacOS/main");

    auto feedback = std::make_shared<testing::FakeAppsFeedback>();
    UninstallNotifier uninstall(core, installed, feedback, {});
    const InstalledAppData target(sample.name, sample.id, app, "1.0", 4096, std::nullopt, 2, {});
    QFuture<void> started = uninstall.startUninstall(target);
    ASSERT_TRUE(settle(started));
    ASSERT_EQ(uninstall.state().status, UninstallStatus::confirming);
    QStringList offered;
    for (const LeftoverFileData& leftover : uninstall.state().leftovers) {
      offered << leftover.path();
    }
    for (const QString& path : staying.keys()) {
      EXPECT_TRUE(offered.contains(QFileInfo(path).path())) << path.toStdString();
    }
    QStringList selected = uninstall.state().selectedPaths;
    selected.sort();
    ticked.sort();
    EXPECT_EQ(selected, ticked) << sample.name.toStdString();
    EXPECT_TRUE(uninstall.state().refused(systemLink));
    EXPECT_TRUE(uninstall.state().refused(documentsLink));

    uninstall.setToTrash(false);
    QFuture<void> done = uninstall.confirmUninstall();
    ASSERT_TRUE(settle(done));
    ASSERT_EQ(uninstall.state().status, UninstallStatus::complete);
    EXPECT_TRUE(uninstall.state().appRemoved());
    EXPECT_EQ(uninstall.state().result->failedCount(), 0u)
        << uninstall.state().result->failures().join('\n').toStdString();
    for (const QString& path : ticked) EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    for (auto kept = staying.cbegin(); kept != staying.cend(); ++kept) {
      EXPECT_EQ(digestOf(kept.key()), kept.value()) << kept.key().toStdString();
    }
    EXPECT_TRUE(QFileInfo(systemLink).isSymLink());
    EXPECT_TRUE(QFileInfo(documentsLink).isSymLink());
    EXPECT_EQ(digestOf(documents), documentsDigest);
    EXPECT_FALSE(QFileInfo::exists(root + "/.local/share/Trash/files"));
  }
  qunsetenv("XDG_CACHE_HOME");
  qunsetenv("XDG_STATE_HOME");
}

TEST(AppsEndToEnd, AnAppImageAndItsLauncherGoToTheHomesTrash) {
  zt::test::ensureQtApp();
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const QString root = useHome(home);
  const QString image = root + "/Applications/Sketch-2.1-x86_64.AppImage";
  write(image);
  const QString launcher = root + "/.local/share/applications/appimagekit_sketch.desktop";
  writeText(launcher, "[Desktop Entry]\nType=Application\nName=Sketch\nExec=\"" +
                          QFile::encodeName(image) + "\" %U\n");
  const QString settings = root + "/.config/sketch/settings.ini";
  write(settings);
  ASSERT_EQ(failureOf(BridgeService::initialize()), nullptr) << "the core did not start";

  auto core = std::make_shared<BridgeAppsCore>();
  InstalledAppsNotifier installed(core);
  const std::optional<InstalledAppData> sketch = scannedAt(installed, launcher);
  ASSERT_TRUE(sketch.has_value());

  auto feedback = std::make_shared<testing::FakeAppsFeedback>();
  UninstallNotifier uninstall(core, installed, feedback, onLinux(core));
  QFuture<void> started = uninstall.startUninstall(*sketch);
  ASSERT_TRUE(settle(started));
  ASSERT_EQ(uninstall.state().status, UninstallStatus::confirming);
  EXPECT_EQ(uninstall.state().linuxPlan, "appimage:" + image);
  if (!uninstall.state().selectedPaths.contains(root + "/.config/sketch")) {
    uninstall.togglePath(root + "/.config/sketch");
  }
  QFuture<void> done = uninstall.confirmUninstall();
  ASSERT_TRUE(settle(done));
  ASSERT_EQ(uninstall.state().status, UninstallStatus::complete);
  EXPECT_TRUE(uninstall.state().appRemoved())
      << uninstall.state().result->failures().join('\n').toStdString();
  EXPECT_EQ(uninstall.state().result->failedCount(), 0u);
  const QString trash = root + "/.local/share/Trash";
  for (const QString& name :
       {QStringLiteral("Sketch-2.1-x86_64.AppImage"), QStringLiteral("appimagekit_sketch.desktop"),
        QStringLiteral("sketch")}) {
    EXPECT_TRUE(QFileInfo::exists(trash + "/files/" + name)) << name.toStdString();
    QFile info(trash + "/info/" + name + ".trashinfo");
    ASSERT_TRUE(info.open(QIODevice::ReadOnly)) << name.toStdString();
    EXPECT_TRUE(info.readAll().startsWith("[Trash Info]\nPath=")) << name.toStdString();
  }
  EXPECT_FALSE(QFileInfo::exists(image));
  EXPECT_FALSE(QFileInfo::exists(launcher));
  EXPECT_FALSE(QFileInfo::exists(settings));
}

TEST(AppsEndToEnd, TheHomesEntrySitsBesideAPackagesEntryWithItsSizeAndPlan) {
  zt::test::ensureQtApp();
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const QString root = useHome(home);
  const testing::RecordedPackages packages;
  const QString entry = root + "/.local/share/applications/fixture-notes.desktop";
  writeText(entry, kHomeEntry);
  ASSERT_EQ(failureOf(BridgeService::initialize()), nullptr) << "the core did not start";

  auto core = std::make_shared<BridgeAppsCore>();
  InstalledAppsNotifier installed(core);
  const std::optional<InstalledAppData> own = scannedAt(installed, entry);
  ASSERT_TRUE(own.has_value());
  EXPECT_EQ(own->name(), "Fixture Notes");
  EXPECT_EQ(own->bundleId(), "fixture-notes");
  EXPECT_EQ(own->source(), 2);
  const std::optional<InstalledAppData> packaged = scannedAt(installed, packages.entry);
  ASSERT_TRUE(packaged.has_value());
  EXPECT_EQ(packaged->source(), 5);
  EXPECT_EQ(packaged->version(), "1.4-1");
  EXPECT_EQ(packaged->size(), testing::RecordedPackages::kProgramBytes +
                                  testing::RecordedPackages::kDataBytes +
                                  QFileInfo(packages.entry).size());

  QFuture<std::optional<QString>> plan = core->linuxUninstallPlan(packages.entry);
  ASSERT_TRUE(settle(plan));
  ASSERT_TRUE(plan.result().has_value());
  EXPECT_TRUE(plan.result()->startsWith("deb:fixture-sketchpad\n")) << plan.result()->toStdString();
  QFuture<std::optional<QString>> ownPlan = core->linuxUninstallPlan(entry);
  ASSERT_TRUE(settle(ownPlan));
  EXPECT_EQ(ownPlan.result(), std::nullopt);

  // The sheet of the package's entry carries the plan; the test never confirms it.
  auto feedback = std::make_shared<testing::FakeAppsFeedback>();
  UninstallNotifier uninstall(core, installed, feedback, onLinux(core));
  QFuture<void> started = uninstall.startUninstall(*packaged);
  ASSERT_TRUE(settle(started));
  EXPECT_EQ(uninstall.state().linuxPlan, plan.result());
  uninstall.reset();
}

// The installed tab as the real core fills it with the test's own applications.
class AppsOnThisSystem : public zt::test::PageViewTest {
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
    ASSERT_TRUE(home.isValid());
    root = useHome(home);
    writeText(root + "/.local/share/applications/fixture-notes.desktop", kHomeEntry);
    ASSERT_EQ(failureOf(BridgeService::initialize()), nullptr) << "the core did not start";
    installed = std::make_unique<InstalledAppsNotifier>(core);
    uninstall = std::make_unique<UninstallNotifier>(core, *installed, feedback, onLinux(core));
    startup = std::make_unique<StartupNotifier>(core);
    addons = std::make_unique<SystemAddonsNotifier>(addonService);
    extensions = std::make_unique<BrowserExtensionsNotifier>(extensionService, feedback);
    AppsServices services;
    services.core = core.get();
    services.icons = &icons;
    services.running = [](const QString&) { return readyFuture(std::optional<bool>(false)); };
    services.installed = installed.get();
    services.uninstall = uninstall.get();
    services.startup = startup.get();
    services.addons = addons.get();
    services.extensions = extensions.get();
    services.desktop = std::make_shared<SystemAppsDesktop>();
    services.feedback = feedback;
    services.home = root;
    AppsScope::setShared(std::make_unique<AppsScope>(std::move(services)));
  }
  void TearDown() override {
    PageViewTest::TearDown();
    AppsScope::setShared(nullptr);
  }

  QTemporaryDir home;
  QTemporaryDir cache;
  testing::RecordedPackages packages;
  QString root;
  std::shared_ptr<BridgeAppsCore> core = std::make_shared<BridgeAppsCore>();
  std::shared_ptr<testing::FakeAppsFeedback> feedback =
      std::make_shared<testing::FakeAppsFeedback>();
  std::shared_ptr<testing::FixedAddonService> addonService =
      std::make_shared<testing::FixedAddonService>();
  std::shared_ptr<testing::FixedExtensionService> extensionService =
      std::make_shared<testing::FixedExtensionService>();
  AppIconService icons{std::make_shared<testing::FakeProgramRunner>(), cache.path()};
  std::unique_ptr<InstalledAppsNotifier> installed;
  std::unique_ptr<UninstallNotifier> uninstall;
  std::unique_ptr<StartupNotifier> startup;
  std::unique_ptr<SystemAddonsNotifier> addons;
  std::unique_ptr<BrowserExtensionsNotifier> extensions;
};

TEST_F(AppsOnThisSystem, TheInstalledTabShowsTheHomesAndAPackagesApplications) {
  openRoot(QSize(1600, 900));
  ShellScope::shared().router()->go(QStringLiteral("/apps"));
  // The machine's own entries are listed too; the search keeps the test's in view.
  AppsScope::shared().setSearch(QStringLiteral("Fixture"));
  ASSERT_TRUE(zt::test::pumpUntil([&] {
    return !installed->state().isLoading &&
           find(QStringLiteral("apps.installed.row.Fixture Notes")) != nullptr &&
           find(QStringLiteral("apps.installed.row.Fixture Sketchpad")) != nullptr;
  })) << zt::test::warningText();
  picture(QStringLiteral("apps"), QStringLiteral("installed-this-system"));

  AppsScope::shared().appAction(packages.entry, 4);  // Uninstall: opens the sheet only
  ASSERT_TRUE(zt::test::pumpUntil(
      [&] { return uninstall->state().status == UninstallStatus::confirming; }));
  zt::test::pump(20);
  EXPECT_TRUE(uninstall->state().linuxPlan.value_or(QString()).startsWith("deb:"));
  picture(QStringLiteral("apps"), QStringLiteral("sheet-this-system"));
  uninstall->reset();
}

}  // namespace
}  // namespace zt::app::apps
