#pragma once

#include <QObject>
#include <QProcessEnvironment>
#include <functional>
#include <memory>
#include <optional>

namespace zt::zmkit {
class MethodMessenger;
}

namespace zt::app {

class AppMenuHandler;
class PreferencesService;
class ProviderScope;
class WindowReadyGate;

namespace deep_link {
class LaunchLinks;
class SingleInstance;
}  // namespace deep_link
namespace records {
class ActivityNotifier;
}

// The root application's background services, one step each. A step whose service this
// build does not have stays empty and is skipped.
struct RootServiceSteps {
  std::function<void()> startBatteryHistory;
  std::function<void()> runAudit;  // returns at once while an audit runs
  std::function<void()> initializeAuth;
  std::function<void()> startAppUpdates;
  std::function<void()> startScheduledScan;
  std::function<void()> stopScheduledScan;
  std::function<void(bool watch)> syncDownloadWatch;
};

// Starts the root application's services once the window is ready, in this order: battery
// history, the audit on launch (when its preference is on), sign-in and deep links, the
// update checks, the privacy audit on launch (when on), the scheduled scan and the download
// watch as its preference says. None is awaited. Once started, the download watch follows
// every change of its preference.
class RootServices : public QObject {
  Q_OBJECT
 public:
  RootServices(PreferencesService& preferences, WindowReadyGate& gate, RootServiceSteps steps,
               QObject* parent = nullptr);
  // Stops the scheduled scan when it was started.
  ~RootServices() override;

  void start();
  bool servicesStarted() const { return servicesStarted_; }

 private:
  void startServices();

  PreferencesService& preferences_;
  WindowReadyGate& gate_;
  RootServiceSteps steps_;
  bool servicesStarted_ = false;
};

// What the running application keeps beside its window: the provider scope over the start's
// preference service and activity log, the link listener and the hand-over socket, the
// application-menu handler and the root services. Destroying it tears them down, the scope's
// instances newest first, and closes the log.
class RootApplication {
 public:
  struct Environment {
    QProcessEnvironment process = QProcessEnvironment::systemEnvironment();
    QStringList arguments;
    QString program;
    QString socketName;
  };

  // The running application's environment: this process's arguments, program and socket.
  static Environment currentEnvironment();

  RootApplication(ProviderScope& scope, PreferencesService& preferences,
                  records::ActivityNotifier& activity, WindowReadyGate& gate,
                  zmkit::MethodMessenger& messenger, const Environment& environment);
  ~RootApplication();

  ProviderScope& scope() { return scope_; }

 private:
  RootServiceSteps platformSteps();

  ProviderScope& scope_;
  std::unique_ptr<deep_link::LaunchLinks> links_;
  std::unique_ptr<deep_link::SingleInstance> instance_;
  std::unique_ptr<AppMenuHandler> appMenu_;
  std::unique_ptr<RootServices> services_;
};

// Start-time registrations that hold with or without the core: the bundled licence notices
// and, on Linux, this program as the handler of zelmortarvo: links.
void registerStartResources(const RootApplication::Environment& environment);

}  // namespace zt::app
