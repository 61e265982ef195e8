#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace zt::app {

enum class BrowserKind { safari, chrome, chromium, firefox, brave, edge, arc, opera, vivaldi };
enum class CloudService {
  iCloudDrive,
  googleDrive,
  oneDrive,
  dropbox,
  boxDrive,
  mega,
  nextcloud,
  ownCloud
};

// The fixed macOS folders of the home folder, browsers and cloud-storage clients, all
// built from the home folder, which is read from the environment once, when made.
class PlatformPaths {
 public:
  using Environment = std::function<std::optional<QString>(const char*)>;

  explicit PlatformPaths(const Environment& environment);
  // The variables of this process.
  static std::optional<QString> processEnvironment(const char* name);

  QString home() const { return m_home; }
  QString appData() const { return m_home + QStringLiteral("/Library/Application Support"); }
  QString documents() const { return m_home + QStringLiteral("/Documents"); }
  QString browserDataPath(BrowserKind browser) const;
  QStringList browserCachePaths(BrowserKind browser) const;
  QStringList cloudCachePaths(CloudService service) const;
  QStringList cloudDetectionPaths(CloudService service) const;

 private:
  QString caches() const { return m_home + QStringLiteral("/Library/Caches"); }
  QString m_home;
};

}  // namespace zt::app
