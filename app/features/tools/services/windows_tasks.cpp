#include "features/tools/services/windows_tasks.h"

namespace zt::app::tools::windows_tasks {

QString script() {
  return QStringLiteral(
      "param([string]$Mode, [string]$Action, [string]$NameB64, [string]$PathB64)\n"
      "$ErrorActionPreference = 'Stop'\n"
      "if ($Mode -eq 'Elevate') {\n"
      "  $arguments = @('-NoProfile', '-NonInteractive', '-ExecutionPolicy', 'Bypass', '-File',\n"
      "    ('\"' + $PSCommandPath + '\"'), 'Run', $Action, $NameB64, $PathB64)\n"
      "  Start-Process -FilePath powershell -ArgumentList $arguments -Verb RunAs -Wait "
      "-WindowStyle Hidden\n"
      "  exit 0\n"
      "}\n"
      "$name = [Text.Encoding]::UTF8.GetString([Convert]::FromBase64String($NameB64))\n"
      "$path = [Text.Encoding]::UTF8.GetString([Convert]::FromBase64String($PathB64))\n"
      "switch ($Action) {\n"
      "  'Enable' { Enable-ScheduledTask -TaskName $name -TaskPath $path | Out-Null }\n"
      "  'Disable' { Disable-ScheduledTask -TaskName $name -TaskPath $path | Out-Null }\n"
      "  'Delete' { Unregister-ScheduledTask -TaskName $name -TaskPath $path -Confirm:$false }\n"
      "}\n");
}

QStringList arguments(const QString& scriptPath, const QString& action, const QString& name,
                      const QString& folder, bool elevate) {
  const QString path = folder.isEmpty() ? QStringLiteral("\\") : folder;
  return {QStringLiteral("-NoProfile"),
          QStringLiteral("-NonInteractive"),
          QStringLiteral("-ExecutionPolicy"),
          QStringLiteral("Bypass"),
          QStringLiteral("-File"),
          scriptPath,
          elevate ? QStringLiteral("Elevate") : QStringLiteral("Run"),
          action,
          QString::fromLatin1(name.toUtf8().toBase64()),
          QString::fromLatin1(path.toUtf8().toBase64())};
}

bool isAccessDenied(const QString& text) {
  return text.contains(QLatin1String("0x80070005")) ||
         text.contains(QLatin1String("Access is denied")) ||
         text.contains(QLatin1String("PermissionDenied"));
}

QString cleanError(const QString& text) {
  if (text.isEmpty()) return text;
  for (const QString& raw : text.split(QLatin1Char('\n'))) {
    const QString line = raw.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('+')) ||
        line.startsWith(QLatin1String("At line:"))) {
      continue;
    }
    const qsizetype cut = line.indexOf(QLatin1String(" : "));
    return cut < 0 ? line : line.mid(cut + 3).trimmed();
  }
  return text;
}

}  // namespace zt::app::tools::windows_tasks
