#include "features/security/models/threat_text.h"

#include <QRegularExpression>
#include <array>

#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"
#include "shared/utils/shown_name.h"

namespace zt::app::security {

namespace {

struct KindTexts {
  ThreatKind kind;
  const char* coreName;
  const char* templ;
};

constexpr std::array<KindTexts, 8> kKinds{{
    {ThreatKind::executableInTemp, "Executable in temporary directory",
     "Executable file found in temporary directory. Malware often stages payloads in /tmp. "
     "File: {}"},
    {ThreatKind::downloadAndExecute, "Suspicious download-and-execute script",
     "Script downloads content from the internet and pipes it directly to a shell "
     "interpreter, a common malware installation technique"},
    {ThreatKind::obfuscatedPayload, "Obfuscated payload execution",
     "Script decodes base64 content and executes it, indicating an attempt to hide malicious "
     "code"},
    {ThreatKind::permissiveChmod, "Overly permissive chmod",
     "Script sets world-writable permissions (chmod 777), which can create security "
     "vulnerabilities"},
    {ThreatKind::logRemoval, "Log file removal",
     "Script attempts to remove system or user log files, potentially hiding evidence of "
     "malicious activity"},
    {ThreatKind::thirdPartyLaunchItem, "Third-party launch item",
     "Non-Apple launch item detected: {}. Third-party launch items run automatically and "
     "should be reviewed."},
    {ThreatKind::doubleExtension, "Double extension file",
     "File '{}' has a double extension (.{}.{}), a technique used to disguise executable "
     "files as documents"},
    {ThreatKind::hiddenExecutable, "Hidden executable file",
     "Hidden executable file '{}' found in user-accessible location. Hidden executables may "
     "indicate concealed malware."},
}};

const KindTexts& textsOf(ThreatKind kind) { return kKinds.at(static_cast<size_t>(kind)); }

// The template as an anchored expression: each "{}" a lazy group matching any text.
QRegularExpression patternOf(ThreatKind kind) {
  const QStringList pieces = QString::fromUtf8(textsOf(kind).templ).split(QStringLiteral("{}"));
  QStringList escaped;
  for (const QString& piece : pieces) escaped << QRegularExpression::escape(piece);
  return QRegularExpression(
      QLatin1Char('^') + escaped.join(QStringLiteral("(.*?)")) + QLatin1Char('$'),
      QRegularExpression::DotMatchesEverythingOption);
}

}  // namespace

std::optional<ThreatKind> threatKindOf(const QString& name) {
  for (const KindTexts& texts : kKinds) {
    if (name == QLatin1String(texts.coreName)) return texts.kind;
  }
  return std::nullopt;
}

QString threatKindCoreName(ThreatKind kind) { return QString::fromUtf8(textsOf(kind).coreName); }

QString threatKindTemplate(ThreatKind kind) { return QString::fromUtf8(textsOf(kind).templ); }

std::optional<QStringList> threatValuesIn(ThreatKind kind, const QString& description) {
  const QRegularExpression pattern = patternOf(kind);
  const QRegularExpressionMatch match = pattern.match(description);
  if (!match.hasMatch()) return std::nullopt;
  QStringList values;
  for (int group = 1; group <= pattern.captureCount(); ++group) values << match.captured(group);
  return values;
}

QString threatKindName(const AppLocalizations& l, ThreatKind kind) {
  switch (kind) {
    case ThreatKind::executableInTemp:
      return l.securityTabs_threatExecInTemp();
    case ThreatKind::downloadAndExecute:
      return l.securityTabs_threatDownloadExec();
    case ThreatKind::obfuscatedPayload:
      return l.securityTabs_threatObfuscated();
    case ThreatKind::permissiveChmod:
      return l.securityTabs_threatChmod();
    case ThreatKind::logRemoval:
      return l.securityTabs_threatLogRemoval();
    case ThreatKind::thirdPartyLaunchItem:
      return l.securityTabs_threatLaunchItem();
    case ThreatKind::doubleExtension:
      return l.securityTabs_threatDoubleExt();
    case ThreatKind::hiddenExecutable:
      return l.securityTabs_threatHiddenExec();
  }
  return {};
}

QString threatKindDescription(const AppLocalizations& l, ThreatKind kind,
                              const QStringList& values) {
  const auto value = [&values](int index) { return values.value(index); };
  switch (kind) {
    case ThreatKind::executableInTemp:
      return l.securityTabs_threatExecInTempDesc(value(0));
    case ThreatKind::downloadAndExecute:
      return l.securityTabs_threatDownloadExecDesc();
    case ThreatKind::obfuscatedPayload:
      return l.securityTabs_threatObfuscatedDesc();
    case ThreatKind::permissiveChmod:
      return l.securityTabs_threatChmodDesc();
    case ThreatKind::logRemoval:
      return l.securityTabs_threatLogRemovalDesc();
    case ThreatKind::thirdPartyLaunchItem:
      return l.securityTabs_threatLaunchItemDesc(value(0));
    case ThreatKind::doubleExtension:
      return l.securityTabs_threatDoubleExtDesc(value(0), value(1), value(2));
    case ThreatKind::hiddenExecutable:
      return l.securityTabs_threatHiddenExecDesc(value(0));
  }
  return {};
}

QString threatNameText(const AppLocalizations& l, const QString& coreName) {
  const std::optional<ThreatKind> kind = threatKindOf(coreName);
  return kind ? threatKindName(l, *kind) : coreName;
}

QString threatDescriptionText(const AppLocalizations& l, const ThreatData& threat) {
  // A file name filled in may hold a line break, a direction override or another hidden
  // character: it is escaped as the path line under it is, so the text stays one and no two
  // names read alike, and isolated, so the sentence keeps its own order.
  const QString core = oneLine(threat.description());
  const std::optional<ThreatKind> kind = threatKindOf(threat.name());
  if (!kind) return core;
  std::optional<QStringList> values = threatValuesIn(*kind, threat.description());
  if (!values) return core;
  // The first value is the file's name; the others are parts of it (its extensions).
  for (qsizetype i = 0; i < values->size(); ++i) {
    (*values)[i] = i == 0 ? nameInSentence((*values)[i]) : shownName((*values)[i]);
  }
  return threatKindDescription(l, *kind, *values);
}

QString threatSeverityLabel(const AppLocalizations& l, int severity) {
  switch (severity) {
    case 1:
      return l.security_threatSeverityMedium();
    case 2:
      return l.security_threatSeverityHigh();
    case 3:
      return l.security_threatSeverityCritical();
    default:
      return l.security_threatSeverityLow();
  }
}

ThreatTone threatSeverityTone(int severity) {
  switch (severity) {
    case 1:
      return ThreatTone::warning;
    case 2:
    case 3:
      return ThreatTone::critical;
    default:
      return ThreatTone::info;
  }
}

}  // namespace zt::app::security
