#include "core/app_update/app_update_controller.h"

#include <QPointer>
#include <QVersionNumber>

#include "core/log/log.h"
#include "core/preferences/preference_store.h"
#include "l10n/localization_scope.h"

namespace zt::app {
namespace {

const QString kTag = QStringLiteral("AppUpdate");

const AppLocalizations& l10n() { return *LocalizationScope::shared().tr(); }

// A stored flag; the settings file may have kept it as text.
bool readFlag(const PreferenceStore& store, const QString& key, bool fallback) {
  const QVariant value = store.value(key);
  if (!value.isValid()) return fallback;
  if (value.metaType().id() == QMetaType::Bool) return value.toBool();
  const QString text = value.toString();
  if (text == QStringLiteral("true")) return true;
  if (text == QStringLiteral("false")) return false;
  return fallback;
}

std::optional<QDateTime> readTime(const PreferenceStore& store, const QString& key) {
  bool ok = false;
  const qint64 milliseconds = store.value(key).toLongLong(&ok);
  if (!ok) return std::nullopt;
  return QDateTime::fromMSecsSinceEpoch(milliseconds);
}

QString releaseName(const AppRelease& release) {
  return release.releaseName.isEmpty() ? l10n().updateVersionLabel(release.version)
                                       : release.releaseName;
}

}  // namespace

bool isNewerVersion(const QString& candidate, const QString& current) {
  qsizetype candidateSuffix = 0;
  qsizetype currentSuffix = 0;
  const QVersionNumber a = QVersionNumber::fromString(candidate.trimmed(), &candidateSuffix);
  const QVersionNumber b = QVersionNumber::fromString(current.trimmed(), &currentSuffix);
  if (a.isNull()) return false;
  const int order = QVersionNumber::compare(a, b);
  if (order != 0) return order > 0;
  const bool candidatePlain = candidateSuffix >= candidate.trimmed().size();
  const bool currentPlain = currentSuffix >= current.trimmed().size();
  return candidatePlain && !currentPlain;
}

AppUpdateController::AppUpdateController(PreferenceStore& preferences,
                                         std::shared_ptr<UpdateSource> source,
                                         QString currentVersion, Clock clock, QObject* parent)
    : QObject(parent),
      preferences_(preferences),
      source_(std::move(source)),
      currentVersion_(std::move(currentVersion)),
      clock_(clock ? std::move(clock) : [] { return QDateTime::currentDateTime(); }) {
  timer_.setInterval(std::chrono::seconds(kCheckIntervalSeconds));
  connect(&timer_, &QTimer::timeout, this, &AppUpdateController::check);
  connect(&LocalizationScope::shared(), &LocalizationScope::languageChanged, this,
          &AppUpdateController::stateChanged);
}

void AppUpdateController::initialize() {
  if (initialized_) return;
  initialized_ = true;
  AppUpdateState next = state_;
  next.autoCheck = readFlag(preferences_, kAutoCheckKey, true);
  next.lastCheckedAt = readTime(preferences_, kLastCheckKey);
  includePreRelease_ = readFlag(preferences_, kIncludePreReleaseKey, false);
  publish(next);
}

void AppUpdateController::start() {
  initialize();
  if (!state_.autoCheck || !source_) return;
  timer_.start();
  if (isCheckDue()) check();
}

bool AppUpdateController::isCheckDue() const {
  return !state_.lastCheckedAt || state_.lastCheckedAt->secsTo(clock_()) >= kCheckIntervalSeconds;
}

void AppUpdateController::check() {
  initialize();
  if (!source_) return;
  if (state_.status == UpdateStatus::checking || state_.status == UpdateStatus::downloading) return;
  AppUpdateState checking = state_;
  checking.status = UpdateStatus::checking;
  checking.errorMessage.reset();
  publish(checking);
  QPointer<AppUpdateController> self(this);
  source_->latest(includePreRelease_, [self](const UpdateAnswer& answer) {
    if (self) self->finishCheck(answer);
  });
}

void AppUpdateController::finishCheck(const UpdateAnswer& answer) {
  AppUpdateState next = state_;
  if (answer.error) {
    Log::warning(QStringLiteral("Update check failed: ") + *answer.error, kTag);
    next.status = UpdateStatus::error;
    next.errorMessage = answer.error;
    publish(next);
    return;
  }
  const QDateTime now = clock_();
  preferences_.setValue(kLastCheckKey, now.toMSecsSinceEpoch());
  next.lastCheckedAt = now;
  if (answer.release && isNewerVersion(answer.release->version, currentVersion_)) {
    Log::info(QStringLiteral("Update %1 is available").arg(answer.release->version), kTag);
    next.status = UpdateStatus::updateAvailable;
    next.availableUpdate = answer.release;
  } else {
    next.status = UpdateStatus::upToDate;
    next.availableUpdate.reset();
  }
  publish(next);
}

void AppUpdateController::postpone() {
  if (!barVisible()) return;
  postponedVersion_ = state_.availableUpdate->version;
  emit stateChanged();
}

void AppUpdateController::publish(AppUpdateState state) {
  state_ = std::move(state);
  emit stateChanged();
}

bool AppUpdateController::barVisible() const {
  return state_.status == UpdateStatus::updateAvailable && state_.availableUpdate &&
         state_.availableUpdate->version != postponedVersion_;
}

bool AppUpdateController::critical() const {
  return barVisible() && state_.availableUpdate->critical;
}

QString AppUpdateController::barTitle() const {
  if (!barVisible()) return {};
  return critical() ? l10n().updateCriticalAvailable() : l10n().updateAvailable();
}

QString AppUpdateController::barMessage() const {
  if (!barVisible()) return {};
  const QString name = releaseName(*state_.availableUpdate);
  return critical() ? l10n().updateCriticalSecurityFixes(name)
                    : l10n().updateVersionAvailable(name);
}

QString AppUpdateController::laterLabel() const { return l10n().updateLater(); }

void startAppUpdates(AppUpdateController& controller) {
  try {
    controller.start();
  } catch (const std::exception& error) {
    Log::error(QStringLiteral("Update checker failed to start: ") + QString::fromUtf8(error.what()),
               kTag);
    return;
  }
  if (!controller.state().autoCheck) {
    Log::info(QStringLiteral("Automatic update checks are off: no update request at launch"), kTag);
  } else if (!controller.hasSource()) {
    Log::info(QStringLiteral("No update service is configured: no update request at launch"), kTag);
  }
}

}  // namespace zt::app
