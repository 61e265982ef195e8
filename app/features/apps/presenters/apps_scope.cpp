#include "features/apps/presenters/apps_scope.h"

#include <QJSEngine>
#include <QPointer>

#include "core/providers/app_providers.h"
#include "core/shell/services/tarvo_platform.h"
#include "l10n/localization_scope.h"
#include "shared/utils/shown_name.h"

namespace zt::app::apps {

namespace {

std::unique_ptr<AppsScope>& sharedSlot() {
  static std::unique_ptr<AppsScope> scope;
  return scope;
}

const AppLocalizations& catalogue() { return *LocalizationScope::shared().tr(); }

}  // namespace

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
    feedback->logWarning(QStringLiteral("Could not start ") + shownPlainName(name));
    feedback->notify(AppsToast::error, [name](const AppLocalizations& l) {
      return l.apps_openFailed(plainNameInSentence(name));
    });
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
