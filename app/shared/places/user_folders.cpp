#include "shared/places/user_folders.h"

#include "shared/utils/path_text.h"

namespace zt::app {
namespace {

QString baseFolder(const PlatformPaths::Environment& environment, const char* variable,
                   const QString& fallback) {
  const std::optional<QString> value = environment(variable);
  if (value && value->startsWith(QLatin1Char('/'))) return *value;
  return fallback;
}

}  // namespace

UserFolders UserFolders::fromEnvironment(const PlatformPaths::Environment& environment) {
  const QString home = PlatformPaths(environment).home();
  return {home, baseFolder(environment, "XDG_CACHE_HOME", home + QStringLiteral("/.cache")),
          baseFolder(environment, "XDG_CONFIG_HOME", home + QStringLiteral("/.config")),
          baseFolder(environment, "XDG_DATA_HOME", home + QStringLiteral("/.local/share"))};
}

UserFolders UserFolders::asPathTexts() const {
  return {pathTextOf(home), pathTextOf(cache), pathTextOf(config), pathTextOf(data)};
}

}  // namespace zt::app
