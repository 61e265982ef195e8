#include "features/tools/models/tool_catalogue.h"

#include <QStandardPaths>

#include "core/shell/services/tarvo_platform.h"
#include "l10n/app_localizations.h"
#include "theme/zm_glyph.h"

namespace zt::app::tools {
namespace {

using kit::ZmGlyph::Value;

ToolDefinition row(ToolId id, Value icon, ToolSection section, QStringList programs = {}) {
  return ToolDefinition{id,   static_cast<int>(icon), section, true, true,
                        true, std::move(programs),    {}};
}

struct Texts {
  QString (AppLocalizations::*title)() const;
  QString (AppLocalizations::*description)() const;
  const char* key;
};

// Title, description and value name of each tool, in ToolId order.
const Texts kTexts[] = {
    {&AppLocalizations::tools_nameChecksumVerifier, &AppLocalizations::tools_descChecksumVerifier,
     "checksumVerifier"},
    {&AppLocalizations::tools_nameFileEncryptor, &AppLocalizations::tools_descFileEncryptor,
     "fileEncryptor"},
    {&AppLocalizations::tools_nameFileShredder, &AppLocalizations::tools_descFileShredder,
     "fileShredder"},
    {&AppLocalizations::tools_namePermissionsEditor, &AppLocalizations::tools_descPermissionsEditor,
     "permissionsEditor"},
    {&AppLocalizations::tools_nameScheduledJobs, &AppLocalizations::tools_descScheduledJobs,
     "scheduledJobs"},
    {&AppLocalizations::tools_nameHostsEditor, &AppLocalizations::tools_descHostsEditor,
     "hostsEditor"},
    {&AppLocalizations::tools_nameStartupScripts, &AppLocalizations::tools_descStartupScripts,
     "startupScripts"},
    {&AppLocalizations::tools_nameEnvVars, &AppLocalizations::tools_descEnvVars, "envVars"},
    {&AppLocalizations::tools_nameKernelExtensions, &AppLocalizations::tools_descKernelExtensions,
     "kernelExtensions"},
    {&AppLocalizations::tools_namePingTool, &AppLocalizations::tools_descPingTool, "pingTool"},
    {&AppLocalizations::tools_nameWakeOnLan, &AppLocalizations::tools_descWakeOnLan, "wakeOnLan"},
    {&AppLocalizations::tools_nameSpeedTest, &AppLocalizations::tools_descSpeedTest, "speedTest"},
    {&AppLocalizations::tools_nameSslChecker, &AppLocalizations::tools_descSslChecker,
     "sslChecker"},
    {&AppLocalizations::tools_nameDiskBenchmark, &AppLocalizations::tools_descDiskBenchmark,
     "diskBenchmark"},
    {&AppLocalizations::tools_nameSmartHealth, &AppLocalizations::tools_descSmartHealth,
     "smartHealth"},
    {&AppLocalizations::tools_nameUsbInspector, &AppLocalizations::tools_descUsbInspector,
     "usbInspector"},
    {&AppLocalizations::tools_nameBatteryReport, &AppLocalizations::tools_descBatteryReport,
     "batteryReport"},
};

const Texts& textsOf(ToolId id) { return kTexts[static_cast<int>(id)]; }

}  // namespace

const QList<ToolDefinition>& ToolDefinition::all() {
  using S = ToolSection;
  using G = kit::ZmGlyph::Value;
  static const QList<ToolDefinition> table = {
      row(ToolId::checksumVerifier, G::Tag, S::fileUtilities),
      row(ToolId::fileEncryptor, G::Lock, S::fileUtilities),
      row(ToolId::fileShredder, G::Trash2, S::fileUtilities),
      row(ToolId::permissionsEditor, G::ShieldUser, S::fileUtilities),
      row(ToolId::scheduledJobs, G::Clock4, S::systemAdmin),
      row(ToolId::hostsEditor, G::Server, S::systemAdmin),
      row(ToolId::startupScripts, G::Rocket, S::systemAdmin),
      row(ToolId::envVars, G::Braces, S::systemAdmin),
      row(ToolId::kernelExtensions, G::Puzzle, S::systemAdmin),
      row(ToolId::pingTool, G::Activity, S::networkTools),
      row(ToolId::wakeOnLan, G::Power, S::networkTools),
      row(ToolId::speedTest, G::Gauge, S::networkTools),
      row(ToolId::sslChecker, G::ShieldCheck, S::networkTools),
      row(ToolId::diskBenchmark, G::Timer, S::diskHardware),
      row(ToolId::smartHealth, G::ShieldPlus, S::diskHardware, {QStringLiteral("smartctl")}),
      row(ToolId::usbInspector, G::Usb, S::diskHardware),
      row(ToolId::batteryReport, G::BatteryFull, S::diskHardware),
  };
  return table;
}

const ToolDefinition& ToolDefinition::byId(ToolId id) {
  for (const ToolDefinition& definition : all()) {
    if (definition.id == id) return definition;
  }
  return all().front();
}

QList<QPair<ToolSection, QList<ToolDefinition>>> ToolDefinition::grouped() {
  QList<QPair<ToolSection, QList<ToolDefinition>>> sections;
  for (const ToolDefinition& definition : all()) {
    auto it = std::find_if(sections.begin(), sections.end(),
                           [&](const auto& entry) { return entry.first == definition.section; });
    if (it == sections.end()) {
      sections.append({definition.section, {definition}});
    } else {
      it->second.append(definition);
    }
  }
  return sections;
}

bool ToolDefinition::isAvailable(TarvoPlatform platform) const {
  switch (platform) {
    case TarvoPlatform::macOS:
      return availableOnMacOS;
    case TarvoPlatform::windows:
      return availableOnWindows;
    case TarvoPlatform::linux:
      return availableOnLinux;
  }
  return false;
}

std::optional<QString> ToolDefinition::firstMissingBinary(TarvoPlatform platform,
                                                          const ProgramProbe& probe) const {
  if (platform != TarvoPlatform::linux) return std::nullopt;
  for (const QString& program : linuxPrograms) {
    if (!probe(program)) return program;
  }
  return std::nullopt;
}

QString toolKey(ToolId id) { return QString::fromLatin1(textsOf(id).key); }

std::optional<ToolId> toolFromKey(const QString& key) {
  for (const ToolDefinition& definition : ToolDefinition::all()) {
    if (toolKey(definition.id) == key) return definition.id;
  }
  return std::nullopt;
}

QString toolTitle(ToolId id, const AppLocalizations& l10n) { return (l10n.*textsOf(id).title)(); }

QString toolDescription(ToolId id, const AppLocalizations& l10n) {
  return (l10n.*textsOf(id).description)();
}

QString sectionLabel(ToolSection section, const AppLocalizations& l10n) {
  switch (section) {
    case ToolSection::fileUtilities:
      return l10n.tools_sectionFileUtilities();
    case ToolSection::systemAdmin:
      return l10n.tools_sectionSystemAdmin();
    case ToolSection::networkTools:
      return l10n.tools_sectionNetworkTools();
    case ToolSection::diskHardware:
      return l10n.tools_sectionDiskHardware();
  }
  return {};
}

bool programOnPath(const QString& program) {
  return !QStandardPaths::findExecutable(program).isEmpty();
}

}  // namespace zt::app::tools
