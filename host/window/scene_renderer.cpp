#include "window/scene_renderer.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <filesystem>
#include <system_error>

namespace zt::host {

namespace {

bool renderNodeIn(const std::filesystem::path& folder) {
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    if (it->path().filename().string().starts_with("renderD")) return true;
  }
  return false;
}

bool setTo(const char* variable, const char* value) {
  return qEnvironmentVariable(variable) == QLatin1String(value);
}

}  // namespace

GraphicsEnvironment GraphicsEnvironment::current() {
  GraphicsEnvironment environment;
  std::error_code error;
  environment.renderNodePresent =
      renderNodeIn("/dev/dri") || std::filesystem::exists("/dev/nvidiactl", error);
  environment.softwareOpenGlRequested =
      qEnvironmentVariableIsSet("LIBGL_ALWAYS_SOFTWARE") && !setTo("LIBGL_ALWAYS_SOFTWARE", "0");
  environment.backendChosenByUser = !qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") ||
                                    !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND");
  return environment;
}

bool prefersSoftwareRenderer(const GraphicsEnvironment& environment) {
  if (environment.backendChosenByUser) return false;
  return !environment.renderNodePresent || environment.softwareOpenGlRequested;
}

void chooseSceneRenderer(const GraphicsEnvironment& environment) {
  if (prefersSoftwareRenderer(environment)) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  }
}

}  // namespace zt::host
