#include "app_update/app_version.h"

namespace zt::kit {
namespace {

using Json = nlohmann::ordered_json;

const Json* member(const Json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end() || found->is_null()) return nullptr;
  return &*found;
}

[[noreturn]] void wrongType(const char* key, const char* expected) {
  throw ReleaseFieldError(std::string("Invalid release field \"") + key + "\": expected " +
                          expected);
}

std::optional<QString> optionalText(const Json& object, const char* key) {
  const Json* value = member(object, key);
  if (!value) return std::nullopt;
  if (!value->is_string()) wrongType(key, "a string");
  return QString::fromStdString(value->get<std::string>());
}

QString requiredText(const Json& object, const char* key) {
  if (!member(object, key)) {
    throw ReleaseFieldError(std::string("Missing release field \"") + key + "\"");
  }
  return *optionalText(object, key);
}

bool flag(const Json& object, const char* key, bool fallback) {
  const Json* value = member(object, key);
  if (!value) return fallback;
  if (!value->is_boolean()) wrongType(key, "a boolean");
  return value->get<bool>();
}

QDateTime releaseTime(const Json& object, const QDateTime& now) {
  const std::optional<QString> text = optionalText(object, "releasedAt");
  if (!text) return now;
  QDateTime parsed = QDateTime::fromString(*text, Qt::ISODateWithMs);
  if (!parsed.isValid()) {
    throw ReleaseFormatError("Invalid date format: " + text->toStdString());
  }
  // A zone designator gives an instant; without one the time is local.
  return parsed.timeSpec() == Qt::LocalTime ? parsed : parsed.toUTC();
}

Json textOrNull(const std::optional<QString>& text) {
  return text ? Json(text->toStdString()) : Json(nullptr);
}

}  // namespace

const DownloadInfo* AppVersion::download(const QString& key) const {
  for (const auto& [entryKey, info] : downloads) {
    if (entryKey == key) return &info;
  }
  return nullptr;
}

DownloadInfo downloadInfoFromJson(const Json& json) {
  if (!json.is_object()) throw ReleaseFieldError("Invalid download entry: expected an object");
  DownloadInfo info;
  info.platform = optionalText(json, "platform").value_or(QString());
  info.url = requiredText(json, "url");
  info.filename = requiredText(json, "filename");
  if (const Json* size = member(json, "fileSize")) {
    if (!size->is_number_integer()) wrongType("fileSize", "an integer");
    info.fileSize = size->get<qint64>();
  }
  info.checksum = optionalText(json, "checksum").value_or(QString());
  info.installerType = optionalText(json, "installerType").value_or(QString());
  info.architecture = optionalText(json, "architecture");
  return info;
}

AppVersion appVersionFromJson(const Json& json, const QDateTime& now) {
  if (!json.is_object()) throw ReleaseFieldError("Invalid release: expected an object");
  AppVersion release;
  release.version = requiredText(json, "version");
  release.releaseName = optionalText(json, "releaseName");
  release.releaseNotes = optionalText(json, "releaseNotes");
  release.releasedAt = releaseTime(json, now);
  release.isStable = flag(json, "isStable", true);
  release.isPreRelease = flag(json, "isPreRelease", false);
  release.isCritical = flag(json, "isCritical", false);
  release.minUpgradeVersion = optionalText(json, "minUpgradeVersion");
  if (const Json* downloads = member(json, "downloads")) {
    if (!downloads->is_object()) wrongType("downloads", "an object");
    for (const auto& [key, entry] : downloads->items()) {
      if (!entry.is_object()) wrongType("downloads", "objects as entries");
      Json keyed = entry;
      keyed["platform"] = key;
      release.downloads.append({QString::fromStdString(key), downloadInfoFromJson(keyed)});
    }
  }
  return release;
}

Json toJson(const DownloadInfo& download) {
  Json json = Json::object();
  json["platform"] = download.platform.toStdString();
  json["url"] = download.url.toStdString();
  json["filename"] = download.filename.toStdString();
  json["fileSize"] = download.fileSize;
  json["checksum"] = download.checksum.toStdString();
  json["installerType"] = download.installerType.toStdString();
  if (download.architecture) json["architecture"] = download.architecture->toStdString();
  return json;
}

Json toJson(const AppVersion& release) {
  Json json = Json::object();
  json["version"] = release.version.toStdString();
  json["releaseName"] = textOrNull(release.releaseName);
  json["releaseNotes"] = textOrNull(release.releaseNotes);
  json["releasedAt"] = release.releasedAt.toString(Qt::ISODateWithMs).toStdString();
  json["isStable"] = release.isStable;
  json["isPreRelease"] = release.isPreRelease;
  json["isCritical"] = release.isCritical;
  json["minUpgradeVersion"] = textOrNull(release.minUpgradeVersion);
  Json downloads = Json::object();
  for (const auto& [key, info] : release.downloads) downloads[key.toStdString()] = toJson(info);
  json["downloads"] = downloads;
  return json;
}

}  // namespace zt::kit
