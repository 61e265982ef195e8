#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

namespace zt::kit {

// One installer file of a release.
struct DownloadInfo {
  QString platform;  // the download key ("linux_deb"), always the key it stands under
  QString url;
  QString filename;  // as the portal proposes it; made safe before use
  qint64 fileSize = 0;
  QString checksum;  // SHA-256 in hex, optionally "sha256:"-prefixed; empty when none
  QString installerType;
  std::optional<QString> architecture;

  bool operator==(const DownloadInfo&) const = default;
};

// One release the update service offers. `downloads` keeps the order of the service's
// answer, as (key, installer) pairs.
struct AppVersion {
  QString version;
  std::optional<QString> releaseName;
  std::optional<QString> releaseNotes;  // Markdown
  QDateTime releasedAt;
  bool isStable = true;
  bool isPreRelease = false;
  bool isCritical = false;
  std::optional<QString> minUpgradeVersion;
  QList<std::pair<QString, DownloadInfo>> downloads;

  const DownloadInfo* download(const QString& key) const;
  bool operator==(const AppVersion&) const = default;
};

// A release field of the wrong type, or a required one missing.
class ReleaseFieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A "releasedAt" text that is not an ISO-8601 date-time.
class ReleaseFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads a release object; absent optional keys take their defaults, "releasedAt" the
// current time from `now`. Throws ReleaseFieldError or ReleaseFormatError.
AppVersion appVersionFromJson(const nlohmann::ordered_json& json, const QDateTime& now);
DownloadInfo downloadInfoFromJson(const nlohmann::ordered_json& json);
nlohmann::ordered_json toJson(const AppVersion& release);
nlohmann::ordered_json toJson(const DownloadInfo& download);

}  // namespace zt::kit
