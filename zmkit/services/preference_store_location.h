#pragma once

#include <QSettings>
#include <QString>

namespace zt::zmkit {

// Where App's preference store keeps its values, and the fixed prefix in front of every
// key. The host reads a few keys (theme, language, window geometry) straight from here
// before App starts, so both sides must use exactly these.
// On Linux the file is $XDG_CONFIG_HOME/zelmor_tarvo/preferences.conf.
inline constexpr const char* kPreferenceOrganization = "zelmor_tarvo";
inline constexpr const char* kPreferenceApplication = "preferences";
inline constexpr const char* kPreferenceKeyPrefix = "zt.";

inline QString prefixedPreferenceKey(const QString& key) {
  return QString::fromLatin1(kPreferenceKeyPrefix) + key;
}

}  // namespace zt::zmkit
