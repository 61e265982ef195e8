#pragma once

#include <QString>
#include <QStringList>

namespace zt::app::tools::windows_tasks {

// The fixed PowerShell script that enables, disables or deletes one scheduled task. The
// task's name and folder reach it as separate arguments, Base64-encoded UTF-8, so no
// outside text is ever part of the script; "Elevate" runs the same step again through the
// system's elevation prompt.
QString script();
// The arguments of powershell for a step: the script file, the action ("Enable",
// "Disable", "Delete"), the name and the folder ("\" when none).
QStringList arguments(const QString& scriptPath, const QString& action, const QString& name,
                      const QString& folder, bool elevate);
// A refusal for want of rights.
bool isAccessDenied(const QString& text);
// The first line of a PowerShell error that is not an echo of the command or its position,
// cut after " : ".
QString cleanError(const QString& text);

}  // namespace zt::app::tools::windows_tasks
