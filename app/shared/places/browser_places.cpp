#include "features/cleaner/services/browser_places.h"

namespace zt::app::cleaner {
namespace {

BrowserLayout layoutOf(BrowserKind browser) {
  if (browser == BrowserKind::safari) return BrowserLayout::safari;
  if (browser == BrowserKind::firefox) return BrowserLayout::firefox;
  return BrowserLayout::chromium;
}

BrowserPlaces macPlaces(BrowserKind browser, const QString& home) {
  const PlatformPaths paths([&home](const char* name) -> std::optional<QString> {
    if (qstrcmp(name, "HOME") == 0) return home;
    return std::nullopt;
  });
  return {paths.browserDataPath(browser), paths.browserCachePaths(browser), layoutOf(browser)};
}

// The Linux folder names below ~/.config and ~/.cache; empty where the browser has no
// Linux build.
const char* linuxFolder(BrowserKind browser) {
  switch (browser) {
    case BrowserKind::chrome:
      return "google-chrome";
    case BrowserKind::brave:
      return "BraveSoftware/Brave-Browser";
    case BrowserKind::edge:
      return "microsoft-edge";
    case BrowserKind::opera:
      return "opera";
    case BrowserKind::vivaldi:
      return "vivaldi";
    case BrowserKind::safari:
    case BrowserKind::arc:
    case BrowserKind::firefox:
      return "";
  }
  return "";
}

BrowserPlaces linuxPlaces(BrowserKind browser, const UserFolders& folders) {
  if (browser == BrowserKind::firefox) {
    return {folders.home + QStringLiteral("/.mozilla/firefox"),
            {folders.cache + QStringLiteral("/mozilla/firefox")},
            BrowserLayout::firefox};
  }
  const QString folder = QString::fromLatin1(linuxFolder(browser));
  if (folder.isEmpty()) return {};
  return {folders.config + QLatin1Char('/') + folder,
          {folders.cache + QLatin1Char('/') + folder},
          BrowserLayout::chromium};
}

}  // namespace

BrowserPlaces browserPlaces(BrowserKind browser, TarvoPlatform platform,
                            const UserFolders& folders) {
  switch (platform) {
    case TarvoPlatform::macOS:
      return macPlaces(browser, folders.home);
    case TarvoPlatform::linux:
      return linuxPlaces(browser, folders);
    case TarvoPlatform::windows:
      return {};
  }
  return {};
}

}  // namespace zt::app::cleaner
