#pragma once

// The applications page's world for its views: a fake core that answers at once (an
// application of each source, the first with leftovers, startup items), add-ons and browser
// extensions, a desktop and a launcher that record what they are asked, and the notifiers
// over them, shared with the page through AppsScope.

#include <QDir>
#include <QFile>
#include <QPromise>
#include <QTemporaryDir>

#include "apps_services/fake_runner.h"
#include "apps_state/fakes.h"
#include "features/apps/presenters/apps_scope.h"
#include "shared/utils/loop_task.h"

namespace zt::app::apps::testing {

// Answers at once: the applications, leftovers by bundle identifier, startup items; the
// uninstall waits for the test.
class ViewCore final : public AppsCore {
 public:
  QFuture<QList<InstalledAppData>> scanInstalledApps() override { return readyFuture(apps); }
  QFuture<QList<LeftoverFileData>> findAppLeftovers(const QString& bundleId,
                                                    const QString&) override {
    return readyFuture(leftovers.value(bundleId));
  }
  QFuture<std::optional<QString>> linuxUninstallPlan(const QString& path) override {
    return readyFuture(plans.value(path, QStringLiteral("deb:sound-studio")));
  }
  QFuture<UninstallResultData> uninstallApp(const QString&, const QString&,
                                            const QStringList& paths, bool) override {
    removed = paths;
    uninstall = std::make_shared<QPromise<UninstallResultData>>();
    uninstall->start();
    return uninstall->future();
  }
  QFuture<QList<StartupItemData>> getStartupItems() override { return readyFuture(startup); }
  QFuture<bool> setStartupItemEnabled(const QString&, bool) override { return readyFuture(true); }

  QList<InstalledAppData> apps;
  QHash<QString, QList<LeftoverFileData>> leftovers;
  QList<StartupItemData> startup;
  QHash<QString, std::optional<QString>> plans;
  QStringList removed;
  std::shared_ptr<QPromise<UninstallResultData>> uninstall;
};

using ViewAddons = testing::FixedAddonService;
using ViewExtensions = testing::FixedExtensionService;

class RecordingDesktop final : public AppsDesktop {
 public:
  void open(const QString& path) override { events << "open " + path; }
  void reveal(const QString& path) override { events << "reveal " + path; }
  void copy(const QString& text) override { events << "copy " + text; }
  void openFullDiskAccess() override { events << "full disk access"; }
  QStringList events;
};

class ScriptedLauncher final : public AppLauncher {
 public:
  QFuture<bool> launch(const QString& path) override {
    launched << path;
    return readyFuture(starts);
  }
  QStringList launched;
  bool starts = true;
};

inline InstalledAppData app(const QString& name, const QString& path, quint64 size,
                            const QString& id, quint8 source, const QString& version = "1.0",
                            const QString& publisher = {}) {
  return InstalledAppData(name, id, path, version, size, std::nullopt, source, publisher);
}

inline SystemAddon addon(const QString& label, AddonType type, AddonStatus status,
                         bool vendor = false) {
  SystemAddon a;
  a.label = label;
  a.displayName = resolveAddonDisplayName(label, std::nullopt);
  a.type = type;
  a.status = status;
  a.isApple = vendor;
  a.propertyListPath = "/etc/" + label;
  a.runAtLoad = true;
  a.startInterval = type == AddonType::userAgent ? std::optional<qint64>(3600) : std::nullopt;
  return a;
}

inline BrowserExtension extension(const QString& name, BrowserKind browser, const QString& profile,
                                  QStringList permissions, bool active = true) {
  BrowserExtension e;
  e.id = name.toLower().remove(' ');
  e.name = name;
  e.version = "2.1";
  e.description = "Keeps " + name + " tidy";
  e.browser = browser;
  e.profile = profile;
  e.permissions = permissions;
  e.active = active;
  e.size = 524288;
  e.path = "/home/ann/.config/ext/" + e.id;
  return e;
}

struct AppsWorld {
  void fillFixtures() {
    const QString bundle = bundles.path() + "/Sound Studio.app";
    QDir().mkpath(bundle + "/Contents/MacOS");
    QDir().mkpath(bundle + "/Contents/Resources/en.lproj");
    for (const QString& file : {bundle + "/Contents/Info.plist", bundle + "/Contents/MacOS/studio",
                                bundle + "/Contents/Resources/AppIcon.icns"}) {
      QFile out(file);
      ASSERT_TRUE(out.open(QIODevice::WriteOnly));
      out.write(QByteArray(2048, 'x'));
    }
    studioPath = bundle;
    core->apps = {
        app("Sound Studio", bundle, 734003200, "com.vendor.soundstudio", 2, "4.2", "Vendor Audio"),
        app("Editor", "/usr/share/editor", 52428800, "org.example.editor", 5, "12.1"),
        app("Notes", "/var/lib/flatpak/app/org.example.Notes", 18874368, "org.example.Notes", 7,
            ""),
        app("Photo Lab", "/snap/photo-lab", 268435456, "io.snapcraft.photolab", 6, "3.0"),
    };
    core->leftovers.insert(
        "com.vendor.soundstudio",
        {LeftoverFileData("/home/ann/Library/Application Support/Sound Studio", 157286400,
                          "appSupport", 1, std::nullopt),
         LeftoverFileData("/home/ann/Library/Caches/com.vendor.soundstudio", 41943040, "cache", 0,
                          std::nullopt),
         LeftoverFileData("/home/ann/Library/Caches/Sound", 1048576, "cache", 0, std::nullopt),
         LeftoverFileData("/home/ann/Library/Preferences/com.vendor.soundstudio.plist", 4096,
                          "preferences", 0, std::nullopt),
         LeftoverFileData("/Library/Logs/Sound Studio.log", 65536, "logs", 0, std::nullopt),
         LeftoverFileData("/home/ann/Library/Caches/Sound Studio", 0, "cache", 0,
                          QStringLiteral("link to /usr/share/sounds/studio"))});
    core->startup = {
        StartupItemData("a", "Sync Helper", "/home/ann/.config/autostart/sync.desktop", 1, true, 1,
                        "Runs at login | Every 3600s", false),
        StartupItemData("b", "Backup", "/etc/xdg/autostart/backup.desktop", 2, false, 2,
                        "Runs: /usr/bin/backup | Keep alive", true),
        StartupItemData("c", "Clipboard", "/home/ann/.config/autostart/clip.desktop", 0, true, 0,
                        "Launch agent", false),
    };
    addonService->addons = {
        addon("com.example.sync-agent", AddonType::userAgent, AddonStatus::active),
        addon("com.example.updater", AddonType::globalDaemon, AddonStatus::inactive),
        addon("com.apple.sharing", AddonType::systemAgent, AddonStatus::unknown, true),
        addon("com.example.old-helper", AddonType::globalDaemon, AddonStatus::disabled),
    };
    extensionService->scan = {
        {extension("Ad Shield", BrowserKind::chrome, "Person 1", {"tabs", "storage"}),
         extension("Reader Mode", BrowserKind::chrome, "Work", {"storage"}, false),
         extension("Night Eye", BrowserKind::chromium, "Ada", {"<all_urls>"}),
         extension("Pass Keeper", BrowserKind::firefox, "Work", {})},
        {BrowserKind::chromium}};
  }

  // Makes the page work with these fakes.
  void share() {
    installed = std::make_unique<InstalledAppsNotifier>(core);
    UninstallNotifier::Options options;
    options.isLinux = onLinux;
    options.linuxPlanOf = [this](const QString& path) { return core->linuxUninstallPlan(path); };
    uninstall = std::make_unique<UninstallNotifier>(core, *installed, feedback, options);
    startup = std::make_unique<StartupNotifier>(core);
    addonsNotifier = std::make_unique<SystemAddonsNotifier>(addonService);
    extensionsNotifier = std::make_unique<BrowserExtensionsNotifier>(extensionService, feedback);
    AppsServices services;
    services.core = core.get();
    services.icons = &icons;
    if (onLinux) services.files = &files;
    services.running = [this](const QString&) { return readyFuture(running); };
    services.installed = installed.get();
    services.uninstall = uninstall.get();
    services.startup = startup.get();
    services.addons = addonsNotifier.get();
    services.extensions = extensionsNotifier.get();
    services.desktop = desktop;
    services.launcher = launcher;
    services.feedback = feedback;
    services.home = QStringLiteral("/home/ann");
    AppsScope::setShared(std::make_unique<AppsScope>(std::move(services)));
  }

  bool onLinux = false;
  QTemporaryDir bundles;
  QTemporaryDir cache;
  QString studioPath;
  std::optional<bool> running = false;
  std::shared_ptr<ViewCore> core = std::make_shared<ViewCore>();
  std::shared_ptr<testing::FakeAppsFeedback> feedback =
      std::make_shared<testing::FakeAppsFeedback>();
  std::shared_ptr<RecordingDesktop> desktop = std::make_shared<RecordingDesktop>();
  std::shared_ptr<ScriptedLauncher> launcher = std::make_shared<ScriptedLauncher>();
  std::shared_ptr<ViewAddons> addonService = std::make_shared<ViewAddons>();
  std::shared_ptr<ViewExtensions> extensionService = std::make_shared<ViewExtensions>();
  AppIconService icons{std::make_shared<testing::FakeProgramRunner>(), cache.path()};
  std::shared_ptr<testing::FakeProgramRunner> filesRunner =
      std::make_shared<testing::FakeProgramRunner>();
  InstalledFilesService files{*core, filesRunner};
  std::unique_ptr<InstalledAppsNotifier> installed;
  std::unique_ptr<UninstallNotifier> uninstall;
  std::unique_ptr<StartupNotifier> startup;
  std::unique_ptr<SystemAddonsNotifier> addonsNotifier;
  std::unique_ptr<BrowserExtensionsNotifier> extensionsNotifier;
};

}  // namespace zt::app::apps::testing
