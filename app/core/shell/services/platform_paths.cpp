#include "core/shell/services/platform_paths.h"

namespace zt::app {

std::optional<QString> PlatformPaths::processEnvironment(const char* name) {
  if (!qEnvironmentVariableIsSet(name)) return std::nullopt;
  return qEnvironmentVariable(name);
}

PlatformPaths::PlatformPaths(const Environment& environment) {
  if (auto home = environment("HOME")) {
    m_home = *home;
  } else {
    m_home = QStringLiteral("/Users/") + environment("USER").value_or(QStringLiteral("unknown"));
  }
}

QString PlatformPaths::browserDataPath(BrowserKind browser) const {
  const QString a = appData() + QLatin1Char('/');
  switch (browser) {
    case BrowserKind::safari:
      return m_home + QStringLiteral("/Library/Safari");
    case BrowserKind::chrome:
      return a + QStringLiteral("Google/Chrome");
    case BrowserKind::chromium:
      return a + QStringLiteral("Chromium");
    case BrowserKind::firefox:
      return a + QStringLiteral("Firefox/Profiles");
    case BrowserKind::brave:
      return a + QStringLiteral("BraveSoftware/Brave-Browser");
    case BrowserKind::edge:
      return a + QStringLiteral("Microsoft Edge");
    case BrowserKind::arc:
      return a + QStringLiteral("Arc/User Data");
    case BrowserKind::opera:
      return a + QStringLiteral("com.operasoftware.Opera");
    case BrowserKind::vivaldi:
      return a + QStringLiteral("Vivaldi");
  }
  return {};
}

QStringList PlatformPaths::browserCachePaths(BrowserKind browser) const {
  const QString c = caches() + QLatin1Char('/');
  switch (browser) {
    case BrowserKind::safari:
      return {c + QStringLiteral("com.apple.Safari")};
    case BrowserKind::chrome:
      return {c + QStringLiteral("Google/Chrome")};
    case BrowserKind::chromium:
      return {c + QStringLiteral("Chromium")};
    case BrowserKind::firefox:
      return {c + QStringLiteral("Firefox/Profiles")};
    case BrowserKind::brave:
      return {c + QStringLiteral("BraveSoftware/Brave-Browser")};
    case BrowserKind::edge:
      return {c + QStringLiteral("Microsoft Edge")};
    case BrowserKind::arc:
      return {c + QStringLiteral("company.thebrowser.Browser")};
    case BrowserKind::opera:
      return {c + QStringLiteral("com.operasoftware.Opera")};
    case BrowserKind::vivaldi:
      return {c + QStringLiteral("Vivaldi")};
  }
  return {};
}

QStringList PlatformPaths::cloudCachePaths(CloudService service) const {
  const QString a = appData() + QLatin1Char('/');
  const QString c = caches() + QLatin1Char('/');
  switch (service) {
    case CloudService::iCloudDrive:
      return {c + QStringLiteral("CloudKit"), c + QStringLiteral("com.apple.bird")};
    case CloudService::googleDrive:
      return {a + QStringLiteral("Google/DriveFS/Logs"), c + QStringLiteral("com.google.drivefs")};
    case CloudService::oneDrive:
      return {c + QStringLiteral("com.microsoft.OneDrive"),
              c + QStringLiteral("com.microsoft.OneDriveUpdater")};
    case CloudService::dropbox:
      return {m_home + QStringLiteral("/.dropbox/cache"),
              c + QStringLiteral("com.getdropbox.dropbox")};
    case CloudService::boxDrive:
      return {a + QStringLiteral("Box/Box/cache"), c + QStringLiteral("com.box.desktop")};
    case CloudService::mega:
      return {c + QStringLiteral("mega.mac"), a + QStringLiteral("Mega Limited/MEGAsync/logs")};
    case CloudService::nextcloud:
    case CloudService::ownCloud:
      break;
  }
  return {};
}

QStringList PlatformPaths::cloudDetectionPaths(CloudService service) const {
  const QString a = appData() + QLatin1Char('/');
  switch (service) {
    case CloudService::iCloudDrive:
      return {m_home + QStringLiteral("/Library/Mobile Documents/com~apple~CloudDocs")};
    case CloudService::googleDrive:
      return {a + QStringLiteral("Google/DriveFS")};
    case CloudService::oneDrive:
      return {m_home + QStringLiteral("/Library/CloudStorage")};
    case CloudService::dropbox:
      return {m_home + QStringLiteral("/.dropbox"),
              m_home + QStringLiteral("/Library/CloudStorage")};
    case CloudService::boxDrive:
      return {a + QStringLiteral("Box/Box")};
    case CloudService::mega:
      return {a + QStringLiteral("Mega Limited/MEGAsync")};
    case CloudService::nextcloud:
    case CloudService::ownCloud:
      break;
  }
  return {};
}

}  // namespace zt::app
