#include "shared/places/browser_places.h"

#include "core/shell/services/tarvo_platform.h"

namespace zt::app {
namespace {

struct BrowserFacts {
  const char* name;
  const char* displayName;
  std::initializer_list<const char*> processes;
};

const BrowserFacts& facts(BrowserKind browser) {
  static const BrowserFacts kFacts[] = {
      {"safari", "Safari", {"safari"}},
      {"chrome", "Chrome", {"google chrome", "chrome"}},
      {"chromium", "Chromium", {"chromium", "chromium-browser"}},
      {"firefox", "Firefox", {"firefox", "firefox-bin", "firefox-esr"}},
      {"brave", "Brave", {"brave browser", "brave"}},
      {"edge", "Edge", {"microsoft edge", "msedge"}},
      {"arc", "Arc", {"arc"}},
      {"opera", "Opera", {"opera"}},
      {"vivaldi", "Vivaldi", {"vivaldi", "vivaldi-bin"}},
  };
  return kFacts[static_cast<std::size_t>(browser)];
}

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
  return {layoutOf(browser), {{paths.browserDataPath(browser), paths.browserCachePaths(browser)}}};
}

// A Chromium-family browser's Linux folder name, the same below ~/.config and ~/.cache and
// inside its flatpak, and its flatpak's application id; empty where it has no Linux build.
struct LinuxChromium {
  const char* folder;
  const char* flatpak;
};

LinuxChromium linuxChromium(BrowserKind browser) {
  switch (browser) {
    case BrowserKind::chrome:
      return {"google-chrome", "com.google.Chrome"};
    case BrowserKind::chromium:
      return {"chromium", "org.chromium.Chromium"};
    case BrowserKind::brave:
      return {"BraveSoftware/Brave-Browser", "com.brave.Browser"};
    case BrowserKind::edge:
      return {"microsoft-edge", "com.microsoft.Edge"};
    case BrowserKind::opera:
      return {"opera", "com.opera.Opera"};
    case BrowserKind::vivaldi:
      return {"vivaldi", "com.vivaldi.Vivaldi"};
    case BrowserKind::safari:
    case BrowserKind::arc:
    case BrowserKind::firefox:
      break;
  }
  return {"", ""};
}

BrowserPlaces linuxFirefox(const UserFolders& folders) {
  const QString snap = folders.home + QStringLiteral("/snap/firefox/common");
  const QString flatpak = folders.home + QStringLiteral("/.var/app/org.mozilla.firefox");
  return {BrowserLayout::firefox,
          {{folders.home + QStringLiteral("/.mozilla/firefox"),
            {folders.cache + QStringLiteral("/mozilla/firefox")}},
           {snap + QStringLiteral("/.mozilla/firefox"),
            {snap + QStringLiteral("/.cache/mozilla/firefox")}},
           {flatpak + QStringLiteral("/.mozilla/firefox"),
            {flatpak + QStringLiteral("/cache/mozilla/firefox")}}}};
}

BrowserPlaces linuxPlaces(BrowserKind browser, const UserFolders& folders) {
  if (browser == BrowserKind::firefox) return linuxFirefox(folders);
  const LinuxChromium names = linuxChromium(browser);
  const QString folder = QString::fromLatin1(names.folder);
  if (folder.isEmpty()) return {};
  BrowserPlaces places{
      BrowserLayout::chromium,
      {{folders.config + QLatin1Char('/') + folder, {folders.cache + QLatin1Char('/') + folder}}}};
  // Only Chromium's snap keeps its profiles apart from the snap's own home.
  if (browser == BrowserKind::chromium) {
    const QString snap = folders.home + QStringLiteral("/snap/chromium/common");
    places.installs.append(
        {snap + QStringLiteral("/chromium"), {snap + QStringLiteral("/.cache/chromium")}});
  }
  const QString flatpak =
      folders.home + QStringLiteral("/.var/app/") + QString::fromLatin1(names.flatpak);
  places.installs.append({flatpak + QStringLiteral("/config/") + folder,
                          {flatpak + QStringLiteral("/cache/") + folder}});
  return places;
}

}  // namespace

QString browserName(BrowserKind browser) { return QString::fromLatin1(facts(browser).name); }

QString browserDisplayName(BrowserKind browser) {
  return QString::fromLatin1(facts(browser).displayName);
}

QStringList browserProcessNames(BrowserKind browser) {
  QStringList names;
  for (const char* process : facts(browser).processes) names << QString::fromLatin1(process);
  return names;
}

QStringList BrowserPlaces::dataFolders() const {
  QStringList folders;
  for (const BrowserInstall& install : installs) {
    if (!install.dataFolder.isEmpty()) folders << install.dataFolder;
  }
  return folders;
}

QStringList BrowserPlaces::cacheFolders() const {
  QStringList folders;
  for (const BrowserInstall& install : installs) folders += install.cacheFolders;
  return folders;
}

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

}  // namespace zt::app
