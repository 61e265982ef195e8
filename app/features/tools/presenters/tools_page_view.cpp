#include "features/tools/presenters/tools_page_view.h"

#include <QLocale>

#include "l10n/app_localizations.h"

namespace zt::app::tools {
namespace {

QString sectionKey(ToolSection section) {
  switch (section) {
    case ToolSection::fileUtilities:
      return QStringLiteral("fileUtilities");
    case ToolSection::systemAdmin:
      return QStringLiteral("systemAdmin");
    case ToolSection::networkTools:
      return QStringLiteral("networkTools");
    case ToolSection::diskHardware:
      break;
  }
  return QStringLiteral("diskHardware");
}

}  // namespace

ToolCardView toolCardView(const ToolDefinition& definition, const AppLocalizations& l10n,
                          TarvoPlatform platform, const ProgramProbe& probe) {
  ToolCardView card;
  card.key = toolKey(definition.id);
  card.icon = definition.icon;
  card.title = toolTitle(definition.id, l10n, platform);
  card.description = toolDescription(definition.id, l10n, platform);
  if (probe) {
    if (const std::optional<QString> missing = definition.firstMissingBinary(platform, probe)) {
      card.missing = l10n.tools_needsBinary(*missing);
    }
  }
  return card;
}

ToolsPageView toolsPageView(const AppLocalizations& l10n, TarvoPlatform platform,
                            const ProgramProbe& probe) {
  ToolsPageView view;
  view.title = l10n.nav_tools();
  int available = 0;
  const QLocale locale(l10n.localeName());
  for (const auto& [section, definitions] : ToolDefinition::grouped()) {
    ToolSectionView sectionView{
        sectionKey(section), locale.toUpper(sectionLabel(section, l10n)), {}};
    for (const ToolDefinition& definition : definitions) {
      if (!definition.isAvailable(platform)) continue;
      ++available;
      sectionView.tools.append(toolCardView(definition, l10n, platform, probe));
    }
    if (!sectionView.tools.isEmpty()) view.sections.append(sectionView);
  }
  view.subtitle = l10n.tools_count(available);
  return view;
}

QList<ToolCardView> toolLinkViews(const QStringList& keys, const AppLocalizations& l10n,
                                  TarvoPlatform platform) {
  QList<ToolCardView> links;
  for (const QString& key : keys) {
    const std::optional<ToolId> id = toolFromKey(key);
    if (!id) continue;
    const ToolDefinition& definition = ToolDefinition::byId(*id);
    if (definition.isAvailable(platform)) {
      links.append(toolCardView(definition, l10n, platform, {}));
    }
  }
  return links;
}

int toolGridColumns(qreal width) { return width >= 900 ? 4 : 2; }

QString toolViewPath(ToolId id) {
  switch (id) {
    case ToolId::checksumVerifier:
      return QStringLiteral("ChecksumTool.qml");
    case ToolId::fileEncryptor:
      return QStringLiteral("EncryptorTool.qml");
    case ToolId::fileShredder:
      return QStringLiteral("QuickShredderTool.qml");
    case ToolId::hostsEditor:
      return QStringLiteral("HostsEditorTool.qml");
    case ToolId::scheduledJobs:
      return QStringLiteral("ScheduledJobsTool.qml");
    case ToolId::envVars:
      return QStringLiteral("EnvVarsTool.qml");
    case ToolId::kernelExtensions:
      return QStringLiteral("KextViewerTool.qml");
    case ToolId::diskBenchmark:
      return QStringLiteral("DiskBenchmarkTool.qml");
    case ToolId::batteryReport:
      return QStringLiteral("BatteryReportTool.qml");
    case ToolId::usbInspector:
      return QStringLiteral("UsbDevicesTool.qml");
    case ToolId::smartHealth:
      return QStringLiteral("SmartViewerTool.qml");
    case ToolId::permissionsEditor:
      return QStringLiteral("PermissionsTool.qml");
    case ToolId::startupScripts:
      return QStringLiteral("StartupScriptsTool.qml");
    case ToolId::pingTool:
      return QStringLiteral("PingTool.qml");
    case ToolId::wakeOnLan:
      return QStringLiteral("WolTool.qml");
    case ToolId::speedTest:
      return QStringLiteral("SpeedTestTool.qml");
    case ToolId::sslChecker:
      return QStringLiteral("SslCheckerTool.qml");
    default:
      return {};
  }
}

}  // namespace zt::app::tools
