#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "zt_bridge/app_records.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::security {

// The eight threat kinds the core's heuristics report, each known by the core's English
// name and the template of its English description ("{}" marks a filled-in value).
enum class ThreatKind {
  executableInTemp,
  downloadAndExecute,
  obfuscatedPayload,
  permissiveChmod,
  logRemoval,
  thirdPartyLaunchItem,
  doubleExtension,
  hiddenExecutable,
};

// The kind whose core name equals `name` exactly (case-sensitive).
std::optional<ThreatKind> threatKindOf(const QString& name);
QString threatKindCoreName(ThreatKind kind);
QString threatKindTemplate(ThreatKind kind);
// The values filled into the kind's template, in order; none when the description does
// not have the template's shape.
std::optional<QStringList> threatValuesIn(ThreatKind kind, const QString& description);

QString threatKindName(const AppLocalizations& l, ThreatKind kind);
// The kind's description filled with `values` (missing values read as empty).
QString threatKindDescription(const AppLocalizations& l, ThreatKind kind,
                              const QStringList& values);

// A threat's name and description in the user's language; the core's English texts when
// the kind is unknown or the description has an unexpected shape. Control characters in
// the description (a file name's line break) are escaped, as every shown name is.
QString threatNameText(const AppLocalizations& l, const QString& coreName);
QString threatDescriptionText(const AppLocalizations& l, const ThreatData& threat);

// The tone of a severity: 0 info, 1 warning, 2 critical.
enum class ThreatTone { info, warning, critical };
QString threatSeverityLabel(const AppLocalizations& l, int severity);
ThreatTone threatSeverityTone(int severity);

}  // namespace zt::app::security
