#include "features/settings/models/settings_import.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <functional>

#include "core/preferences/preferences_service.h"
#include "core/preferences/setting_readers.h"
#include "l10n/app_localizations.h"

namespace zt::app::settings {
namespace {

enum class Kind { themeName, boolean, integer, address, motionName, textList };

// One key of the settings file: its kind, its range for integers, and how it is stored.
struct ImportRule {
  const char* key;
  Kind kind;
  int minimum;
  int maximum;
  std::function<void(PreferencesService&, const QJsonValue&)> store;
};

using P = PreferencesService;

std::function<void(P&, const QJsonValue&)> flag(void (P::*set)(bool)) {
  return [set](P& p, const QJsonValue& v) { (p.*set)(v.toBool()); };
}
std::function<void(P&, const QJsonValue&)> number(void (P::*set)(int)) {
  return [set](P& p, const QJsonValue& v) { (p.*set)(v.toInt()); };
}
std::function<void(P&, const QJsonValue&)> texts(void (P::*set)(const QStringList&)) {
  return [set](P& p, const QJsonValue& v) { (p.*set)(v.toVariant().toStringList()); };
}

ThemeModePreference themeOf(const QString& name) {
  if (name == QLatin1String("light")) return ThemeModePreference::Light;
  if (name == QLatin1String("system")) return ThemeModePreference::System;
  return ThemeModePreference::Dark;
}

const std::vector<ImportRule>& rules() {
  static const std::vector<ImportRule> table{
      {"theme_mode", Kind::themeName, 0, 0,
       [](P& p, const QJsonValue& v) { p.setThemeMode(themeOf(v.toString())); }},
      {"sidebar_expanded", Kind::boolean, 0, 0, flag(&P::setSidebarExpanded)},
      {"launch_at_login", Kind::boolean, 0, 0, flag(&P::setLaunchAtLogin)},
      {"notifications", Kind::boolean, 0, 0, flag(&P::setNotifications)},
      {"sound_effects", Kind::boolean, 0, 0, flag(&P::setSoundEffects)},
      {"scan_depth", Kind::integer, kScanDepthMin, kScanDepthMax, number(&P::setScanDepth)},
      {"include_hidden_files", Kind::boolean, 0, 0, flag(&P::setIncludeHiddenFiles)},
      {"auto_scan_schedule", Kind::integer, kAutoScanScheduleMin, kAutoScanScheduleMax,
       number(&P::setAutoScanSchedule)},
      {"delete_to_trash", Kind::boolean, 0, 0, flag(&P::setDeleteToTrash)},
      {"realtime_monitoring", Kind::boolean, 0, 0, flag(&P::setRealtimeMonitoring)},
      {"malware_scan_on_download", Kind::boolean, 0, 0, flag(&P::setMalwareScanOnDownload)},
      {"privacy_audit_on_launch", Kind::boolean, 0, 0, flag(&P::setPrivacyAuditOnLaunch)},
      {"default_scan_range", Kind::address, 0, 0,
       [](P& p, const QJsonValue& v) { p.setDefaultScanRange(v.toString()); }},
      {"port_scan_timeout", Kind::integer, kPortScanTimeoutMin, kPortScanTimeoutMax,
       number(&P::setPortScanTimeout)},
      {"reduce_motion", Kind::motionName, 0, 0,
       [](P& p, const QJsonValue& v) { p.setReduceMotion(v.toString()); }},
      {"show_manufacturer_info", Kind::boolean, 0, 0, flag(&P::setShowManufacturerInfo)},
      {"debug_logging", Kind::boolean, 0, 0, flag(&P::setDebugLogging)},
      {"cleaner_excluded_categories", Kind::textList, 0, 0, texts(&P::setExcludedCategories)},
      {"cleaner_excluded_files", Kind::textList, 0, 0, texts(&P::setExcludedFiles)},
  };
  return table;
}

bool isWholeNumber(const QJsonValue& value) {
  const double number = value.toDouble();
  return value.isDouble() && std::isfinite(number) && std::trunc(number) == number &&
         std::abs(number) < 1e9;
}

bool isTextList(const QJsonValue& value) {
  if (!value.isArray()) return false;
  const QJsonArray items = value.toArray();
  return std::all_of(items.begin(), items.end(), [](const QJsonValue& v) { return v.isString(); });
}

// Nothing when the value is fine; skip when it is to be left out silently.
struct Verdict {
  bool skip = false;
  std::optional<ImportError> error;
};

Verdict check(const ImportRule& rule, const QJsonValue& value) {
  const QString key = QString::fromLatin1(rule.key);
  const auto wrongType = [&] { return Verdict{false, ImportError{ImportProblem::wrongType, key}}; };
  switch (rule.kind) {
    case Kind::themeName: {
      static const QStringList names{"light", "dark", "system"};
      return Verdict{!value.isString() || !names.contains(value.toString()), {}};
    }
    case Kind::motionName: {
      static const QStringList names{"system", "on", "off"};
      return Verdict{!value.isString() || !names.contains(value.toString()), {}};
    }
    case Kind::boolean:
      return value.isBool() ? Verdict{} : wrongType();
    case Kind::integer: {
      if (!isWholeNumber(value)) return wrongType();
      const int number = value.toInt();
      if (number >= rule.minimum && number <= rule.maximum) return {};
      return Verdict{false,
                     ImportError{ImportProblem::outOfRange, key, rule.minimum, rule.maximum}};
    }
    case Kind::address:
      if (!value.isString()) return wrongType();
      if (isDeviceScanRange(value.toString())) return {};
      return Verdict{false, ImportError{ImportProblem::notAnAddress, key}};
    case Kind::textList:
      return isTextList(value) ? Verdict{} : wrongType();
  }
  return wrongType();
}

}  // namespace

bool settingAccepted(const QString& key, const QJsonValue& value) {
  for (const ImportRule& rule : rules()) {
    if (key != QLatin1String(rule.key)) continue;
    const Verdict verdict = check(rule, value);
    return !verdict.skip && !verdict.error;
  }
  return false;
}

std::optional<bool> SettingsImport::launchAtLogin() const {
  for (const auto& [key, value] : values) {
    if (key == QLatin1String("launch_at_login")) return value.toBool();
  }
  return std::nullopt;
}

std::variant<SettingsImport, ImportError> readSettingsImport(const QByteArray& json) {
  if (json.size() > kImportLimitBytes) return ImportError{ImportProblem::tooLarge};
  QJsonParseError parseError;
  const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
  if (parseError.error != QJsonParseError::NoError) return ImportError{ImportProblem::notJson};
  if (!document.isObject()) return ImportError{ImportProblem::notSettings};
  const QJsonObject object = document.object();
  SettingsImport import;
  for (const ImportRule& rule : rules()) {
    const QString key = QString::fromLatin1(rule.key);
    if (!object.contains(key)) continue;
    const Verdict verdict = check(rule, object.value(key));
    if (verdict.error) return *verdict.error;
    if (!verdict.skip) import.values.append({key, object.value(key)});
  }
  return import;
}

int applySettingsImport(const SettingsImport& import, PreferencesService& preferences) {
  for (const auto& [key, value] : import.values) {
    for (const ImportRule& rule : rules()) {
      if (key == QLatin1String(rule.key)) rule.store(preferences, value);
    }
  }
  return static_cast<int>(import.values.size());
}

QString importErrorText(const ImportError& error, const AppLocalizations& l10n) {
  switch (error.problem) {
    case ImportProblem::tooLarge:
      return l10n.settings_importTooLarge();
    case ImportProblem::unreadable:
      return l10n.settings_importUnreadable();
    case ImportProblem::notAFile:
      return l10n.settings_importNotAFile();
    case ImportProblem::notJson:
      return l10n.settings_importNotJson();
    case ImportProblem::notSettings:
      return l10n.settings_importNotSettings();
    case ImportProblem::wrongType:
      return l10n.settings_importWrongType(error.key);
    case ImportProblem::outOfRange:
      return l10n.settings_importOutOfRange(error.key, error.minimum, error.maximum);
    case ImportProblem::notAnAddress:
      return l10n.settings_importNotAddress(error.key);
  }
  return l10n.common_unknownError();
}

}  // namespace zt::app::settings
