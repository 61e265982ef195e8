#pragma once

#include <QtQml/qqmlregistration.h>

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

namespace zt::app {

class PreferenceStore;

enum class UpdateStatus {
  unknown,
  checking,
  upToDate,
  updateAvailable,
  downloading,
  downloaded,
  error
};

// A release the update service offers.
struct AppRelease {
  QString version;
  QString releaseName;  // empty when the release has no name of its own
  bool critical = false;
};

struct AppUpdateState {
  UpdateStatus status = UpdateStatus::unknown;
  std::optional<AppRelease> availableUpdate;
  std::optional<QDateTime> lastCheckedAt;
  std::optional<QString> errorMessage;
  bool autoCheck = true;
};

// What the update service answered: the newest release (none when there is none), or why
// it could not be asked.
struct UpdateAnswer {
  std::optional<AppRelease> release;
  std::optional<QString> error;
};

// Where newer releases are asked for. A build without an update service has none, and then
// nothing is ever checked and the bar never shows.
class UpdateSource {
 public:
  virtual ~UpdateSource() = default;
  virtual void latest(bool includePreRelease, std::function<void(UpdateAnswer)> done) = 0;
};

// The application's update state: checks for a newer release once a day when automatic
// checks are on, and tells the update bar what to show. "Later" hides the offered release
// for the rest of the run.
class AppUpdateController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Held by the provider scope")
  // Whether the update bar shows.
  Q_PROPERTY(bool barVisible READ barVisible NOTIFY stateChanged)
  // Whether the offered release is marked critical.
  Q_PROPERTY(bool critical READ critical NOTIFY stateChanged)
  // The bar's title and message in the current language.
  Q_PROPERTY(QString barTitle READ barTitle NOTIFY stateChanged)
  Q_PROPERTY(QString barMessage READ barMessage NOTIFY stateChanged)
  // The label of the bar's "Later" button.
  Q_PROPERTY(QString laterLabel READ laterLabel NOTIFY stateChanged)

 public:
  using Clock = std::function<QDateTime()>;
  static constexpr qint64 kCheckIntervalSeconds = 86400;
  static inline const QString kAutoCheckKey = QStringLiteral("app_update_auto_check");
  static inline const QString kLastCheckKey = QStringLiteral("app_update_last_check");
  static inline const QString kIncludePreReleaseKey =
      QStringLiteral("app_update_include_prerelease");

  AppUpdateController(PreferenceStore& preferences, std::shared_ptr<UpdateSource> source,
                      QString currentVersion, Clock clock = {}, QObject* parent = nullptr);

  const AppUpdateState& state() const { return state_; }
  bool hasSource() const { return source_ != nullptr; }

  // Reads the settings once; then, with automatic checks on and a source, arms the daily
  // timer and checks at once when the last check is a day old or more.
  void start();
  void check();
  Q_INVOKABLE void postpone();

  bool barVisible() const;
  bool critical() const;
  QString barTitle() const;
  QString barMessage() const;
  QString laterLabel() const;

 signals:
  void stateChanged();

 private:
  void initialize();
  void publish(AppUpdateState state);
  bool isCheckDue() const;
  void finishCheck(const UpdateAnswer& answer);

  PreferenceStore& preferences_;
  std::shared_ptr<UpdateSource> source_;
  QString currentVersion_;
  Clock clock_;
  QTimer timer_;
  AppUpdateState state_;
  std::optional<QString> postponedVersion_;
  bool includePreRelease_ = false;
  bool initialized_ = false;
};

// Whether `candidate` is a later version than `current` (dotted numbers; a suffix such as
// "-beta" sorts before the plain version).
bool isNewerVersion(const QString& candidate, const QString& current);

// Starts the update checks at launch and says in the log when there will be none.
void startAppUpdates(AppUpdateController& controller);

}  // namespace zt::app
