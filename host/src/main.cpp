#include <QApplication>
#include <QShortcut>

#include "channels/app_menu.h"
#include "channels/host_channels.h"
#include "core/deep_link/launch_links.h"
#include "main/app_entry.h"
#include "main/root_services.h"
#include "platform/wayland_input_method.h"
#include "services/method_channel.h"
#include "window/application_identity.h"
#include "window/frame_log.h"
#include "window/launch_preferences.h"
#include "window/main_window.h"
#include "window/scene_renderer.h"

int main(int argc, char* argv[]) {
  zt::host::chooseInputMethodForCompositor(argc, argv);
  // QtCharts' QML types need a QApplication, not a QGuiApplication.
  QApplication application(argc, argv);
  zt::host::applyApplicationIdentity();
  QApplication::setQuitOnLastWindowClosed(true);
  // A copy started for a zelmortarvo: link hands it to the running copy and quits.
  if (zt::app::deep_link::handOverLaunchLink(QApplication::arguments())) return 0;

  auto& messenger = zt::zmkit::MethodMessenger::shared();
  // Handlers are in place before App's entry runs.
  zt::host::LinuxHost host(QApplication::applicationFilePath());
  zt::host::installHostChannels(messenger, host.handlers());

  // Outlives the window: its services are torn down once the window is gone.
  std::unique_ptr<zt::app::RootApplication> rootApplication;

  zt::host::chooseSceneRenderer();
  zt::host::SettingsPreferenceReader preferences;
  zt::host::MainWindow window(zt::host::readLaunchPreferences(preferences), messenger);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/host/assets/app_icon.svg")));
  zt::host::FrameLog* frameLog = zt::host::FrameLog::installWhenAsked(window, window.splash());

  // Linux desktops have no application menu of the host's own: the About action sits on
  // the standard help key of the main window.
  zt::host::AppMenu appMenu(messenger);
  QShortcut about(QKeySequence::HelpContents, &window);
  QObject::connect(&about, &QShortcut::activated, [&appMenu] { appMenu.showAboutPanel(); });

  window.launch({[&rootApplication, frameLog] {
                   if (frameLog) frameLog->mark(QStringLiteral("start"));
                   // Data folder, log, preferences and the core library, behind the splash.
                   const QUrl appRoot = zt::app::startApplication();
                   rootApplication = zt::app::startRootApplication();
                   if (frameLog) frameLog->mark(QStringLiteral("started"));
                   return appRoot;
                 },
                 zt::app::prepareEngine});
  if (frameLog) frameLog->mark(QStringLiteral("root-loaded"));
  zt::app::armWindowReady(window);
  return QApplication::exec();
}
