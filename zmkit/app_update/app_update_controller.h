#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "app_update/app_update_backend.h"
#include "app_update/app_update_state.h"
#include "app_update/update_log.h"
#include "app_update/update_preferences.h"
#include "app_update/update_prompt.h"

namespace zt::kit {

class FileRevealer;

// The update state machine: checks for a newer release once a day and on demand, remembers a
// skipped version, hides a postponed one for the rest of the run, and starts, follows and
// cancels the installer download. Publishes a new AppUpdateState on every change.
class AppUpdateController : public QObject {
  Q_OBJECT
 public:
  using Clock = std::function<QDateTime()>;
  static constexpr qint64 kCheckIntervalSeconds = 86400;

  AppUpdateController(std::shared_ptr<AppUpdateServiceBackend> backend,
                      std::shared_ptr<UpdatePreferences> preferences, UpdateLog log,
                      std::shared_ptr<FileRevealer> revealer = nullptr, Clock clock = {},
                      QObject* parent = nullptr);
  ~AppUpdateController() override;

  const AppUpdateState& state() const { return state_; }
  bool autoCheck() const { return autoCheck_; }
  bool includePreRelease() const { return includePreRelease_; }
  bool initialized() const { return initialized_; }
  bool timerActive() const { return timer_.isActive(); }
  const std::optional<QString>& skippedVersion() const { return skippedVersion_; }
  const std::optional<QString>& postponedVersion() const { return postponedVersion_; }
  const std::optional<UpdateFailure>& lastFailure() const { return lastFailure_; }
  InstallContext installContext() const { return backend_->installContext(); }

  // Reads the settings once; then, with automatic checks on, arms the daily timer and
  // checks at once when the last check is a day old or more. Throws when the settings or
  // the package cannot be read.
  void start();
  void initialize();
  void check(bool userInitiated = false);
  DownloadChoice downloadChoice();
  void download(const DownloadInfo& info, const QString& folder);
  bool skip();
  void unskip();
  void postpone();
  void retry();
  void cancelDownload();
  void setAutoCheck(bool enabled);
  bool showInFolder();
  bool folderIsWritable(const QString& folder) { return backend_->folderIsWritable(folder); }

  // What the bar offers, with a postponed release hidden.
  UpdatePrompt prompt() const { return resolveUpdatePrompt(state_, postponedVersion_); }
  // Whether the current release may be skipped ("Later" aside).
  bool canSkip() const { return resolveUpdatePrompt(state_).canSkip(); }
  // A manual check failed and its error is shown.
  bool checkFailed() const;

  // Stops everything: no state is published afterwards.
  void dispose();
  bool disposed() const { return disposed_; }

 signals:
  // A new state was published, or what derives from it (a postponed release) changed.
  void stateChanged();

 private:
  void set(const AppUpdateState& next);
  bool isCheckDue() const;
  void schedule();
  void finishCheck(const AppUpdateState& old, bool userInitiated,
                   const UpdateResult<std::optional<AppVersion>>& answer);
  void publishUpToDateOrKeepInstaller(const AppUpdateState& old, const QDateTime& checkedAt);
  void failCheck(const AppUpdateState& old, bool userInitiated, const AppUpdateException& failure);
  void runDownload(int generation, const DownloadInfo& info, const QString& folder);
  void finishDownload(int generation, const UpdateResult<QString>& result);
  bool stale(int generation) const { return disposed_ || generation != downloadGeneration_; }
  void whenNoDownloadRuns(std::function<void()> next);
  void endActiveDownload();
  void log(UpdateLogLevel level, const QString& message) const;

  std::shared_ptr<AppUpdateServiceBackend> backend_;
  std::shared_ptr<UpdatePreferences> preferences_;
  UpdateLog log_;
  std::shared_ptr<FileRevealer> revealer_;
  Clock clock_;
  QTimer timer_;
  AppUpdateState state_;
  std::optional<QString> skippedVersion_;
  std::optional<QString> postponedVersion_;
  bool autoCheck_ = true;
  bool includePreRelease_ = false;
  bool initialized_ = false;
  bool disposed_ = false;
  std::optional<UpdateFailure> lastFailure_;
  std::optional<std::pair<QString, DownloadInfo>> lastDownloadRequest_;
  int downloadGeneration_ = 0;
  bool downloadCancelled_ = false;
  bool downloadInFlight_ = false;
  std::vector<std::function<void()>> afterDownload_;
};

}  // namespace zt::kit
