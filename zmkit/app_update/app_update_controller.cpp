#include "app_update/app_update_controller.h"

#include <QPointer>
#include <algorithm>
#include <chrono>

#include "app_update/file_revealer.h"
#include "app_update/version_comparator.h"

namespace zt::kit {

AppUpdateController::AppUpdateController(std::shared_ptr<AppUpdateServiceBackend> backend,
                                         std::shared_ptr<UpdatePreferences> preferences,
                                         UpdateLog log, std::shared_ptr<FileRevealer> revealer,
                                         Clock clock, QObject* parent)
    : QObject(parent),
      backend_(std::move(backend)),
      preferences_(std::move(preferences)),
      log_(log ? std::move(log) : [](UpdateLogLevel, const QString&, const QString&) {}),
      revealer_(std::move(revealer)),
      clock_(clock ? std::move(clock) : [] { return QDateTime::currentDateTime(); }) {
  timer_.setInterval(std::chrono::seconds(kCheckIntervalSeconds));
  connect(&timer_, &QTimer::timeout, this, [this] { check(); });
}

AppUpdateController::~AppUpdateController() = default;

void AppUpdateController::log(UpdateLogLevel level, const QString& message) const {
  log_(level, message, kUpdateLogTag);
}

void AppUpdateController::set(const AppUpdateState& next) {
  if (disposed_) return;
  state_ = next;
  emit stateChanged();
}

void AppUpdateController::initialize() {
  if (initialized_) return;
  const auto [version, build] = backend_->currentVersion();
  skippedVersion_ = preferences_->readSkippedVersion();
  autoCheck_ = preferences_->readAutoCheck();
  includePreRelease_ = preferences_->readIncludePreRelease();
  const std::optional<QDateTime> lastChecked = preferences_->readLastChecked();
  const InstallContext context = backend_->installContext();
  const bool managed = context.updatesManagedBySystem();
  if (managed) {
    log(UpdateLogLevel::info, QStringLiteral("Updates for this copy come from the system (%1): "
                                             "the updater checks and saves nothing")
                                  .arg(installKindName(context.kind())));
  }
  initialized_ = true;
  set(state_.copyWith({.currentVersion = version,
                       .currentBuildNumber = build,
                       .lastCheckedAt = lastChecked,
                       .updatesManagedBySystem = managed}));
}

void AppUpdateController::start() {
  initialize();
  if (disposed_ || !autoCheck_ || state_.updatesManagedBySystem) return;
  schedule();
  if (isCheckDue()) check();
}

bool AppUpdateController::isCheckDue() const {
  return !state_.lastCheckedAt || state_.lastCheckedAt->secsTo(clock_()) >= kCheckIntervalSeconds;
}

void AppUpdateController::schedule() {
  timer_.stop();
  timer_.start();
}

void AppUpdateController::check(bool userInitiated) {
  if (disposed_) return;
  if (!initialized_) {
    initialize();
    if (disposed_) return;
  }
  if (state_.updatesManagedBySystem) {
    if (userInitiated) {
      log(UpdateLogLevel::info,
          QStringLiteral("Update check skipped: the system updates this copy"));
    }
    return;
  }
  if (state_.status == UpdateStatus::checking || state_.status == UpdateStatus::downloading) return;
  if (userInitiated) postponedVersion_.reset();
  const AppUpdateState old = state_;
  set(old.copyWith({.status = UpdateStatus::checking, .clearError = true}));
  QPointer<AppUpdateController> self(this);
  backend_->latest(includePreRelease_,
                   [self, old, userInitiated](UpdateResult<std::optional<AppVersion>> answer) {
                     if (!self || self->disposed_) return;
                     self->finishCheck(old, userInitiated, answer);
                   });
}

void AppUpdateController::finishCheck(const AppUpdateState& old, bool userInitiated,
                                      const UpdateResult<std::optional<AppVersion>>& answer) {
  if (!answer.ok()) {
    failCheck(old, userInitiated, answer.failure());
    return;
  }
  const QDateTime checkedAt = clock_();
  preferences_->writeLastChecked(checkedAt);
  lastFailure_.reset();
  const std::optional<AppVersion>& release = answer.value();
  if (!release || !VersionComparator::isNewer(release->version, state_.currentVersion)) {
    publishUpToDateOrKeepInstaller(old, checkedAt);
    return;
  }
  if (!release->isCritical && skippedVersion_ == release->version) {
    log(UpdateLogLevel::info, QStringLiteral("Update %1 is skipped").arg(release->version));
    set(state_.copyWith({.status = UpdateStatus::upToDate,
                         .lastCheckedAt = checkedAt,
                         .downloadProgress = 0.0,
                         .clearUpdate = true,
                         .clearDownload = true}));
    return;
  }
  if (old.status == UpdateStatus::downloaded && old.availableUpdate &&
      old.availableUpdate->version == release->version) {
    set(old.copyWith(
        {.availableUpdate = *release, .lastCheckedAt = checkedAt, .clearError = true}));
    return;
  }
  log(UpdateLogLevel::info, QStringLiteral("Update %1 is available").arg(release->version));
  set(state_.copyWith({.status = UpdateStatus::updateAvailable,
                       .availableUpdate = *release,
                       .lastCheckedAt = checkedAt,
                       .downloadProgress = 0.0,
                       .clearDownload = true}));
}

void AppUpdateController::publishUpToDateOrKeepInstaller(const AppUpdateState& old,
                                                         const QDateTime& checkedAt) {
  if (old.status == UpdateStatus::downloaded && old.downloadedInstallerPath) {
    set(old.copyWith({.lastCheckedAt = checkedAt, .clearError = true}));
    return;
  }
  set(state_.copyWith({.status = UpdateStatus::upToDate,
                       .lastCheckedAt = checkedAt,
                       .downloadProgress = 0.0,
                       .clearUpdate = true,
                       .clearDownload = true}));
}

void AppUpdateController::failCheck(const AppUpdateState& old, bool userInitiated,
                                    const AppUpdateException& failure) {
  log(UpdateLogLevel::warning, QStringLiteral("Update check failed: ") + describeFailure(failure));
  if (!userInitiated) {
    set(old.copyWith({.error = failure}));
    return;
  }
  lastFailure_ = UpdateFailure::check;
  const bool releaseShown = old.availableUpdate && (old.status == UpdateStatus::updateAvailable ||
                                                    old.status == UpdateStatus::downloaded);
  if (releaseShown) {
    set(old.copyWith({.error = failure}));
  } else {
    set(state_.copyWith({.status = UpdateStatus::error, .error = failure}));
  }
}

bool AppUpdateController::checkFailed() const {
  return lastFailure_ == UpdateFailure::check && state_.status != UpdateStatus::checking &&
         state_.error.has_value();
}

DownloadChoice AppUpdateController::downloadChoice() {
  const InstallContext context = backend_->installContext();
  DownloadChoice choice;
  if (state_.availableUpdate) choice.downloads = downloadsFor(*state_.availableUpdate, context);
  QStringList keys;
  for (const DownloadInfo& info : choice.downloads) keys << info.platform;
  choice.defaultKey = defaultDownloadKey(context, keys, preferences_->readDownloadFormat());
  const std::optional<QString> saved = preferences_->readDownloadFolder();
  choice.folder = saved && backend_->folderExists(*saved) ? *saved : backend_->defaultFolder();
  return choice;
}

void AppUpdateController::download(const DownloadInfo& info, const QString& folder) {
  if (disposed_) return;
  if (state_.updatesManagedBySystem) {
    log(UpdateLogLevel::warning, QStringLiteral("Download refused: the system updates this copy"));
    return;
  }
  if (!state_.availableUpdate || state_.status == UpdateStatus::downloading) return;
  lastDownloadRequest_ = std::make_pair(folder, info);
  const int generation = ++downloadGeneration_;
  set(state_.copyWith({.status = UpdateStatus::downloading,
                       .downloadProgress = 0.0,
                       .clearDownload = true,
                       .clearError = true}));
  whenNoDownloadRuns([this, generation, info, folder] {
    if (!stale(generation)) runDownload(generation, info, folder);
  });
}

void AppUpdateController::whenNoDownloadRuns(std::function<void()> next) {
  if (!downloadInFlight_) {
    next();
    return;
  }
  afterDownload_.push_back(std::move(next));
}

void AppUpdateController::endActiveDownload() {
  downloadInFlight_ = false;
  std::vector<std::function<void()>> waiting;
  waiting.swap(afterDownload_);
  for (const auto& next : waiting) next();
}

void AppUpdateController::runDownload(int generation, const DownloadInfo& info,
                                      const QString& folder) {
  if (!backend_->folderIsWritable(folder)) {
    if (stale(generation)) return;
    const AppUpdateException failure = AppUpdateException::cannotSaveIn(folder);
    log(UpdateLogLevel::error, failure.message());
    lastFailure_ = UpdateFailure::folderNotWritable;
    set(state_.copyWith(
        {.status = UpdateStatus::error, .downloadProgress = 0.0, .error = failure}));
    return;
  }
  preferences_->writeDownloadFormat(info.platform);
  preferences_->writeDownloadFolder(folder);
  if (stale(generation)) return;
  downloadCancelled_ = false;
  downloadInFlight_ = true;
  QPointer<AppUpdateController> self(this);
  backend_->download(
      info, folder,
      [self, generation](double fraction) {
        if (!self || self->stale(generation) || self->state_.status != UpdateStatus::downloading) {
          return;
        }
        self->set(self->state_.copyWith({.downloadProgress = std::clamp(fraction, 0.0, 1.0)}));
      },
      [self, generation](UpdateResult<QString> result) {
        if (self) self->finishDownload(generation, result);
      });
}

void AppUpdateController::finishDownload(int generation, const UpdateResult<QString>& result) {
  if (!stale(generation)) {
    const AppUpdateState::Changes offered{.status = UpdateStatus::updateAvailable,
                                          .downloadProgress = 0.0};
    if (downloadCancelled_) {
      set(state_.copyWith(offered));
    } else if (result.ok()) {
      lastFailure_.reset();
      const QString version = state_.availableUpdate ? state_.availableUpdate->version : QString();
      log(UpdateLogLevel::info,
          QStringLiteral("Update %1 saved to %2").arg(version, result.value()));
      set(state_.copyWith({.status = UpdateStatus::downloaded,
                           .downloadProgress = 1.0,
                           .downloadedInstallerPath = result.value()}));
    } else {
      const QString text = describeFailure(result.failure());
      log(UpdateLogLevel::error, QStringLiteral("Update download failed: ") + text);
      lastFailure_ = result.failure().hasCode(update_codes::folderNotWritable)
                         ? UpdateFailure::folderNotWritable
                         : UpdateFailure::download;
      set(state_.copyWith(
          {.status = UpdateStatus::error, .downloadProgress = 0.0, .error = result.failure()}));
    }
  }
  endActiveDownload();
}

bool AppUpdateController::skip() {
  const UpdatePrompt unpostponed = resolveUpdatePrompt(state_);
  if (disposed_ || !unpostponed.canSkip()) return false;
  const QString version = unpostponed.release->version;
  preferences_->writeSkippedVersion(version);
  skippedVersion_ = version;
  log(UpdateLogLevel::info, QStringLiteral("Update %1 skipped").arg(version));
  set(state_.copyWith({.status = UpdateStatus::upToDate,
                       .downloadProgress = 0.0,
                       .clearUpdate = true,
                       .clearDownload = true,
                       .clearError = true}));
  return true;
}

void AppUpdateController::unskip() {
  if (disposed_ || !skippedVersion_) return;
  preferences_->writeSkippedVersion(std::nullopt);
  skippedVersion_.reset();
  emit stateChanged();
  check(true);
}

void AppUpdateController::postpone() {
  const UpdatePrompt shown = prompt();
  if (disposed_ || !shown.release) return;
  if (shown.kind != UpdatePromptKind::available && shown.kind != UpdatePromptKind::downloaded) {
    return;
  }
  postponedVersion_ = shown.release->version;
  emit stateChanged();
}

void AppUpdateController::retry() {
  if (lastFailure_ == UpdateFailure::check) {
    check(true);
  } else if (lastFailure_) {
    if (lastDownloadRequest_) download(lastDownloadRequest_->second, lastDownloadRequest_->first);
  } else if (state_.status == UpdateStatus::error) {
    check(true);
  }
}

void AppUpdateController::cancelDownload() {
  if (disposed_ || state_.status != UpdateStatus::downloading) return;
  downloadCancelled_ = true;
  ++downloadGeneration_;
  backend_->cancelDownload();
  set(state_.copyWith({.status = UpdateStatus::updateAvailable, .downloadProgress = 0.0}));
}

void AppUpdateController::setAutoCheck(bool enabled) {
  if (disposed_) return;
  if (!initialized_) initialize();
  preferences_->writeAutoCheck(enabled);
  autoCheck_ = enabled;
  if (!enabled || state_.updatesManagedBySystem) {
    timer_.stop();
    emit stateChanged();
    return;
  }
  schedule();
  emit stateChanged();
  if (isCheckDue()) check();
}

bool AppUpdateController::showInFolder() {
  if (!state_.downloadedInstallerPath || !revealer_) return false;
  return revealer_->showInFolder(*state_.downloadedInstallerPath);
}

void AppUpdateController::dispose() {
  disposed_ = true;
  timer_.stop();
  disconnect(this, &AppUpdateController::stateChanged, nullptr, nullptr);
}

}  // namespace zt::kit
