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
  QString (*title)(const AppLocalizations& l10n, const QString& platform);
  QString (*description)(const AppLocalizations& l10n, const QString& platform);
  const char* key;
};

// A text that reads the same on every platform.
template <QString (AppLocalizations::*text)() const>
QString same(const AppLocalizations& l10n, const QString&) {
  return (l10n.*text)();
}

// A text that names the platform's own mechanism (kernel modules, systemd timers on Linux).
template <QString (AppLocalizations::*text)(const QString&) const>
QString byPlatform(const AppLocalizations& l10n, const QString& platform) {
  return (l10n.*text)(platform);
}

using L = AppLocalizations;

// Title, description and value name of each tool, in ToolId order.
const Texts kTexts[] = {
    {&same<&L::tools_nameChecksumVerifier>, &same<&L::tools_descChecksumVerifier>,
     "checksumVerifier"},
    {&same<&L::tools_nameFileEncryptor>, &same<&L::tools_descFileEncryptor>, "fileEncryptor"},
    {&same<&L::tools_nameFileShredder>, &same<&L::tools_descFileShredder>, "fileShredder"},
    {&same<&L::tools_namePermissionsEditor>, &same<&L::tools_descPermissionsEditor>,
     "permissionsEditor"},
    {&same<&L::tools_nameScheduledJobs>, &byPlatform<&L::tools_descScheduledJobs>, "scheduledJobs"},
    {&same<&L::tools_nameHostsEditor>, &same<&L::tools_descHostsEditor>, "hostsEditor"},
    {&same<&L::tools_nameStartupScripts>, &byPlatform<&L::tools_descStartupScripts>,
     "startupScripts"},
    {&same<&L::tools_nameEnvVars>, &same<&L::tools_descEnvVars>, "envVars"},
    {&byPlatform<&L::tools_nameKernelExtensions>, &byPlatform<&L::tools_descKernelExtensions>,
     "kernelExtensions"},
    {&same<&L::tools_namePingTool>, &same<&L::tools_descPingTool>, "pingTool"},
    {&same<&L::tools_nameWakeOnLan>, &same<&L::tools_descWakeOnLan>, "wakeOnLan"},
    {&same<&L::tools_nameSpeedTest>, &same<&L::tools_descSpeedTest>, "speedTest"},
    {&same<&L::tools_nameSslChecker>, &same<&L::tools_descSslChecker>, "sslChecker"},
    {&same<&L::tools_nameDiskBenchmark>, &same<&L::tools_descDiskBenchmark>, "diskBenchmark"},
    {&same<&L::tools_nameSmartHealth>, &same<&L::tools_descSmartHealth>, "smartHealth"},
    {&same<&L::tools_nameUsbInspector>, &same<&L::tools_descUsbInspector>, "usbInspector"},
    {&same<&L::tools_nameBatteryReport>, &same<&L::tools_descBatteryReport>, "batteryReport"},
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
      row(ToolId::scheduledJobs, G::Clock4, S::systemAdmin, {QStringLiteral("crontab")}),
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

QString toolTitle(ToolId id, const AppLocalizations& l10n, TarvoPlatform platform) {
  return textsOf(id).title(l10n, platformName(platform));
}

QString toolDescription(ToolId id, const AppLocalizations& l10n, TarvoPlatform platform) {
  return textsOf(id).description(l10n, platformName(platform));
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
