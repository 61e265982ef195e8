#include "features/apps/presenters/apps_scope.h"

#include <QJSEngine>
#include <QPointer>
#include <QUrl>

#include "core/providers/app_providers.h"
#include "core/shell/services/tarvo_platform.h"
#include "features/apps/models/startup_texts.h"
#include "features/apps/state/apps_providers.h"
#include "l10n/localization_scope.h"
#include "shared/utils/platform_utils.h"
#include "theme/zm_glyph.h"

namespace zt::app::apps {

namespace {

std::unique_ptr<AppsScope>& sharedSlot() {
  static std::unique_ptr<AppsScope> scope;
  return scope;
}

const AppLocalizations& catalogue() { return *LocalizationScope::shared().tr(); }

}  // namespace

AppsServices AppsServices::fromScope(ProviderScope& scope) {
  AppsServices services;
  services.core = &scope.read(appsCoreProvider);
  services.icons = &scope.read(appIconServiceProvider);
  if (currentPlatform() == TarvoPlatform::linux)
    services.files = &scope.read(installedFilesProvider);
  services.running = scope.read(runningCheckProvider);
  services.launcher =
      std::shared_ptr<AppLauncher>(&scope.read(appLauncherProvider), [](AppLauncher*) {});
  services.installed = &scope.read(installedAppsProvider);
  services.uninstall = &scope.read(uninstallProvider);
  services.startup = &scope.read(startupProvider);
  services.addons = &scope.read(systemAddonsProvider);
  services.extensions = &scope.read(browserExtensionsProvider);
  services.desktop = std::make_shared<SystemAppsDesktop>();
  services.feedback =
      std::shared_ptr<AppsFeedback>(&scope.read(appsFeedbackProvider), [](AppsFeedback*) {});
  services.home = platform_utils::homeDirectory().value_or(QString());
  return services;
}

AppsScope::AppsScope(AppsServices services, QObject* parent)
    : QObject(parent),
      services_(std::move(services)),
      rows_(*services_.core, *services_.icons),
      contents_(*services_.core, services_.files) {
  connect(&contents_, &PackageContents::stateChanged, this, &AppsScope::contentsChanged);
  connect(services_.installed, &InstalledAppsNotifier::stateChanged, this, [this] {
    // A finished scan may have changed what each application leaves behind.
    const bool loading = services_.installed->state().isLoading;
    if (scanning_ && !loading) rows_.forgetLeftovers();
    scanning_ = loading;
    refreshRows();
    emit changed();
  });
  connect(services_.uninstall, &UninstallNotifier::stateChanged, this, [this] {
    watchRunning();
    emit changed();
  });
  connect(services_.startup, &StartupNotifier::stateChanged, this, [this] {
    for (const StartupItemData& item : services_.startup->state().items) requestStartupIcon(item);
    emit changed();
  });
  connect(services_.addons, &SystemAddonsNotifier::stateChanged, this, &AppsScope::changed);
  connect(services_.extensions, &BrowserExtensionsNotifier::stateChanged, this,
          &AppsScope::changed);
  connect(&LocalizationScope::shared(), &LocalizationScope::languageChanged, this, [this] {
    refreshRows();
    emit changed();
    emit contentsChanged();  // an open contents dialog speaks the new language too
  });
  refreshRows();
  watchRunning();
}

AppsScope& AppsScope::shared() {
  std::unique_ptr<AppsScope>& slot = sharedSlot();
  if (!slot) slot = std::make_unique<AppsScope>(AppsServices::fromScope(sharedProviderScope()));
  return *slot;
}

void AppsScope::setShared(std::unique_ptr<AppsScope> scope) { sharedSlot() = std::move(scope); }

AppsScope* AppsScope::create(QQmlEngine*, QJSEngine*) {
  AppsScope* scope = &shared();
  QJSEngine::setObjectOwnership(scope, QJSEngine::CppOwnership);
  return scope;
}

AppsViewContext AppsScope::context() const { return {catalogue(), platformName(), services_.home}; }

AppsHeaderView AppsScope::header() const {
  return appsHeaderView(services_.installed->state(), context());
}

void AppsScope::setSelectedTab(int tab) {
  if (tab == selectedTab_) return;
  selectedTab_ = tab;
  emit changed();
}

InstalledListView AppsScope::installed() const {
  return installedListView(services_.installed->state(), services_.uninstall->state(),
                           sourceFilter_, context());
}

UninstallSheetView AppsScope::sheet() const {
  return uninstallSheetView(services_.uninstall->state(), running_, context());
}

AppsListTabView AppsScope::startup() const {
  return startupTabView(services_.startup->state(), selectedStartupId_, startupIcons_, context());
}

AppsListTabView AppsScope::addons() const {
  return addonsTabView(services_.addons->state(), selectedAddonLabel_, context());
}

AppsListTabView AppsScope::extensions() const {
  return extensionsTabView(services_.extensions->state(), selectedExtensionPath_, context());
}

QList<AppsChoice> AppsScope::addonMenu() const {
  const AppLocalizations& l = catalogue();
  return {{kit::ZmGlyph::Folder, l.apps_addon_reveal(platformName()), false},
          {kit::ZmGlyph::Copy, l.apps_addon_copyLabel(), false},
          {kit::ZmGlyph::Copy, l.apps_copyName(), false}};
}

QList<AppsChoice> AppsScope::extensionMenu() const {
  const AppLocalizations& l = catalogue();
  return {{kit::ZmGlyph::Folder, l.files_revealInFileManager(platformName()), false},
          {kit::ZmGlyph::Copy, l.apps_extCopyName(), false},
          {kit::ZmGlyph::Copy, l.files_copyPath(), false}};
}

QList<AppsChoice> AppsScope::startupMenu(int index) const {
  const QList<StartupItemData>& items = services_.startup->state().items;
  if (index < 0 || index >= items.size()) return {};
  const AppLocalizations& l = catalogue();
  const StartupItemData& item = items.at(index);
  QList<AppsChoice> menu;
  if (!item.readOnly()) {
    menu.append({0, item.enabled() ? l.apps_startupDisable() : l.apps_startupEnable(), false});
  }
  menu.append({1, l.files_revealInFileManager(platformName()), false});
  menu.append({2, l.files_copyPath(), false});
  menu.append({3, l.apps_copyName(), false});
  return menu;
}

void AppsScope::tabShown(int tab) {
  switch (tab) {
    case kInstalledTab: {
      sourceFilter_.reset();
      selectedBundleId_.reset();
      const InstalledAppsState& s = services_.installed->state();
      if (s.apps.isEmpty() && !s.isLoading) services_.installed->loadApps();
      refreshRows();
      break;
    }
    case kStartupTab: {
      selectedStartupId_.reset();
      const StartupState& s = services_.startup->state();
      if (s.items.isEmpty() && !s.isLoading) services_.startup->loadItems();
      break;
    }
    case kExtensionsTab: {
      selectedExtensionPath_.reset();
      const BrowserExtensionsState& s = services_.extensions->state();
      if (s.extensions.isEmpty() && !s.isLoading) services_.extensions->scan();
      break;
    }
    case kAddonsTab: {
      selectedAddonLabel_.reset();
      const SystemAddonsState& s = services_.addons->state();
      if (s.addons.isEmpty() && !s.isLoading) services_.addons->scan();
      break;
    }
    default:
      break;
  }
  emit changed();
}

void AppsScope::loadApps() { services_.installed->loadApps(); }

void AppsScope::setSearch(const QString& text) { services_.installed->setSearchQuery(text); }

void AppsScope::setSort(int mode) {
  services_.installed->setSortMode(mode == 1 ? AppSortMode::size : AppSortMode::name);
}

void AppsScope::setSourceFilter(int code) {
  sourceFilter_ = code < 0 ? std::nullopt : std::optional<quint8>(static_cast<quint8>(code));
  refreshRows();
  emit changed();
}

void AppsScope::toggleAppSelection(const QString& bundleId) {
  selectedBundleId_ = selectedBundleId_ == bundleId ? std::nullopt : std::optional(bundleId);
  refreshRows();
}

std::optional<InstalledAppData> AppsScope::appAt(const QString& path) const {
  for (const InstalledAppData& app : services_.installed->state().apps) {
    if (app.path() == path) return app;
  }
  return std::nullopt;
}

void AppsScope::appAction(const QString& path, int action) {
  const std::optional<InstalledAppData> app = appAt(path);
  if (!app) return;
  switch (action) {
    case 0:
      launch(*app);
      break;
    case 1:
      services_.desktop->reveal(app->path());
      break;
    case 2:
      services_.desktop->copy(app->bundleId());
      break;
    case 3:
      contents_.open(*app);
      emit contentsRequested(app->path());
      break;
    case 4:
      services_.uninstall->startUninstall(*app);
      break;
    default:
      break;
  }
}

// "Open" starts the application and says so when it cannot.
void AppsScope::launch(const InstalledAppData& app) {
  if (!services_.launcher) {
    services_.desktop->open(app.path());
    return;
  }
  std::shared_ptr<AppsFeedback> feedback = services_.feedback;
  const QString name = app.name();
  services_.launcher->launch(app.path()).then(this, [feedback, name](bool started) {
    if (started) return;
    feedback->logWarning(QStringLiteral("Could not start ") + name);
    feedback->notify(AppsToast::error,
                     [name](const AppLocalizations& l) { return l.apps_openFailed(name); });
  });
}

void AppsScope::refreshRows() {
  rows_.setApps(shownApps(services_.installed->state(), sourceFilter_), selectedBundleId_,
                catalogue());
}

void AppsScope::togglePath(const QString& path) { services_.uninstall->togglePath(path); }

void AppsScope::toggleCategory(const QString& category) {
  services_.uninstall->toggleCategory(category);
}

void AppsScope::setToTrash(bool value) { services_.uninstall->setToTrash(value); }

void AppsScope::confirmUninstall() {
  if (!services_.uninstall->state().canConfirm(running_)) return;
  services_.uninstall->confirmUninstall();
}

void AppsScope::closeSheet() { services_.uninstall->reset(); }

void AppsScope::checkAgain() {
  runningPath_.clear();
  watchRunning();
}

// The running check runs while the sheet asks for confirmation, once per application
// (again on "Check again"); it is dropped when the sheet closes.
void AppsScope::watchRunning() {
  const UninstallState& s = services_.uninstall->state();
  if (s.status != UninstallStatus::confirming) {
    if (s.status == UninstallStatus::idle) {
      runningPath_.clear();
      running_.reset();
    }
    return;
  }
  if (runningPath_ == s.appPath && !s.appPath.isEmpty()) return;
  runningPath_ = s.appPath;
  running_.reset();
  const quint64 ask = ++runningAsk_;
  QPointer<AppsScope> self(this);
  services_.running(s.appPath).then(this, [self, ask](const std::optional<bool>& answer) {
    if (!self || ask != self->runningAsk_) return;
    self->running_ = answer;
    emit self->changed();
  });
}

void AppsScope::loadStartup() { services_.startup->loadItems(); }

void AppsScope::toggleStartup(int index) {
  const QList<StartupItemData>& items = services_.startup->state().items;
  if (index < 0 || index >= items.size()) return;
  const StartupItemData item = items.at(index);
  QPointer<AppsScope> self(this);
  std::shared_ptr<AppsFeedback> feedback = services_.feedback;
  services_.startup->toggleItem(item).then(this, [self, feedback, item](bool switched) {
    if (!self) return;
    const QString name = item.name();
    if (!switched) {
      feedback->notify(AppsToast::error, [name](const AppLocalizations& l) {
        return l.apps_startupToggleFailed(name);
      });
      return;
    }
    const bool wasEnabled = item.enabled();
    feedback->notify(AppsToast::success, [name, wasEnabled](const AppLocalizations& l) {
      return wasEnabled ? l.apps_startupDisabled(name) : l.apps_startupEnabled(name);
    });
  });
}

void AppsScope::selectStartup(int index) {
  const QList<StartupItemData>& items = services_.startup->state().items;
  if (index < 0 || index >= items.size()) return;
  const QString id = items.at(index).id();
  selectedStartupId_ = selectedStartupId_ == id ? std::nullopt : std::optional(id);
  emit changed();
}

void AppsScope::startupAction(int index, int action) {
  const QList<StartupItemData>& items = services_.startup->state().items;
  if (index < 0 || index >= items.size()) return;
  const StartupItemData& item = items.at(index);
  if (action == 0) toggleStartup(index);
  if (action == 1) services_.desktop->reveal(item.path());
  if (action == 2) services_.desktop->copy(item.path());
  if (action == 3) services_.desktop->copy(item.name());
}

void AppsScope::requestStartupIcon(const StartupItemData& item) {
  const QString bundle = appBundleOf(item.path());
  if (bundle.isEmpty() || startupIconsAsked_.contains(item.path())) return;
  startupIconsAsked_.insert(item.path());
  QPointer<AppsScope> self(this);
  const QString path = item.path();
  services_.icons->getIconPath(bundle).then(this, [self, path](const std::optional<QString>& file) {
    if (!self || !file) return;
    self->startupIcons_.insert(path, QUrl::fromLocalFile(*file).toString());
    emit self->changed();
  });
}

void AppsScope::scanAddons() { services_.addons->scan(); }

void AppsScope::setAddonFilter(int type) {
  services_.addons->setFilter(type < 0 ? std::nullopt
                                       : std::optional<AddonType>(static_cast<AddonType>(type)));
}

void AppsScope::toggleHideVendor() { services_.addons->toggleHideApple(); }

void AppsScope::setAddonSearch(const QString& text) { services_.addons->setSearch(text); }

void AppsScope::selectAddon(int index) {
  const QList<SystemAddon>& addons = services_.addons->state().addons;
  if (index < 0 || index >= addons.size()) return;
  const QString label = addons.at(index).label;
  selectedAddonLabel_ = selectedAddonLabel_ == label ? std::nullopt : std::optional(label);
  emit changed();
}

void AppsScope::addonAction(int index, int action) {
  const QList<SystemAddon>& addons = services_.addons->state().addons;
  if (index < 0 || index >= addons.size()) return;
  const SystemAddon& addon = addons.at(index);
  if (action == 0 && !addon.propertyListPath.isEmpty()) {
    services_.desktop->reveal(addon.propertyListPath);
  }
  if (action == 1) services_.desktop->copy(addon.label);
  if (action == 2) services_.desktop->copy(addon.displayName);
}

void AppsScope::scanExtensions() { services_.extensions->scan(); }

void AppsScope::setExtensionFilter(int browser) {
  services_.extensions->setFilter(
      browser < 0 ? std::nullopt : std::optional<BrowserKind>(static_cast<BrowserKind>(browser)));
}

void AppsScope::setExtensionSearch(const QString& text) { services_.extensions->setSearch(text); }

void AppsScope::selectExtension(int index) {
  const QList<BrowserExtension>& extensions = services_.extensions->state().extensions;
  if (index < 0 || index >= extensions.size()) return;
  const QString path = extensions.at(index).path;
  selectedExtensionPath_ = selectedExtensionPath_ == path ? std::nullopt : std::optional(path);
  emit changed();
}

void AppsScope::extensionAction(int index, int action) {
  const QList<BrowserExtension>& extensions = services_.extensions->state().extensions;
  if (index < 0 || index >= extensions.size()) return;
  const BrowserExtension& extension = extensions.at(index);
  if (action == 0) services_.desktop->reveal(extension.path);
  if (action == 1) services_.desktop->copy(extension.name);
  if (action == 2) services_.desktop->copy(extension.path);
}

void AppsScope::openFullDiskAccess() { services_.desktop->openFullDiskAccess(); }

PackageDialogView AppsScope::contents() const {
  return packageDialogView(contents_.state(), context());
}

void AppsScope::contentsEnter(const QString& path, const QString& name) {
  contents_.navigateTo(path, name);
}

void AppsScope::contentsCrumb(int index) { contents_.navigateToSegment(index); }

void AppsScope::contentsUp() { contents_.navigateUp(); }

void AppsScope::contentsOpenFolder() { services_.desktop->open(contents_.state().currentPath); }

void AppsScope::contentsReveal(const QString& path) { services_.desktop->reveal(path); }

void AppsScope::contentsClosed() { contents_.close(); }

}  // namespace zt::app::apps
