#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "features/tools/models/platform_kind.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::tools {

// The seventeen workshop tools, in the order of the Tools page.
enum class ToolId {
  checksumVerifier,
  fileEncryptor,
  fileShredder,
  permissionsEditor,
  scheduledJobs,
  hostsEditor,
  startupScripts,
  envVars,
  kernelExtensions,
  pingTool,
  wakeOnLan,
  speedTest,
  sslChecker,
  diskBenchmark,
  smartHealth,
  usbInspector,
  batteryReport,
};

// The page's sections, in page order.
enum class ToolSection { fileUtilities, systemAdmin, networkTools, diskHardware };

// Answers whether a program can be found (a search of the executable path in production).
using ProgramProbe = std::function<bool(const QString& program)>;

// One row of the tool catalogue; a constant of the program.
struct ToolDefinition {
  ToolId id;
  int icon;
  ToolSection section;
  bool availableOnMacOS = true;
  bool availableOnWindows = true;
  bool availableOnLinux = true;
  QStringList linuxPrograms;
  QStringList otherPrograms;

  // The seventeen definitions in ToolId order.
  static const QList<ToolDefinition>& all();
  static const ToolDefinition& byId(ToolId id);
  // The sections in page order, each with its tools in table order (built anew each call).
  static QList<QPair<ToolSection, QList<ToolDefinition>>> grouped();

  bool isAvailable(TarvoPlatform platform = currentPlatform()) const;
  // The first program this tool needs on the platform that the probe cannot find. macOS
  // consults no list and never probes.
  std::optional<QString> firstMissingBinary(TarvoPlatform platform,
                                            const ProgramProbe& probe) const;
};

// The value name of a tool ("checksumVerifier"), used in element keys; and back.
QString toolKey(ToolId id);
std::optional<ToolId> toolFromKey(const QString& key);

// The tool's name and description in the words of the platform (kernel modules on Linux).
QString toolTitle(ToolId id, const AppLocalizations& l10n,
                  TarvoPlatform platform = currentPlatform());
QString toolDescription(ToolId id, const AppLocalizations& l10n,
                        TarvoPlatform platform = currentPlatform());
QString sectionLabel(ToolSection section, const AppLocalizations& l10n);

// The executable path search used in production.
bool programOnPath(const QString& program);

}  // namespace zt::app::tools
