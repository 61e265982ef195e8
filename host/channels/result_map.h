#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include "platform/command_runner.h"

namespace zt::host {

// The answer map of every maintenance and disk action: `success`, `code`, `message`, and
// where they apply `detail` (left out when empty), `arg` and `number`.
QVariantMap resultMap(bool success, const QString& code, const QString& message,
                      const QString& detail = QString());
QVariantMap withArg(QVariantMap result, const QString& arg);
QVariantMap withNumber(QVariantMap result, qint64 number);

QVariantMap invalidArgumentsResult(const QString& message);
QVariantMap unknownActionResult(const QString& actionId);
QVariantMap notAvailableResult();
// A tool that is not installed: "commandNotFound" with its name as `arg`.
QVariantMap commandNotFoundResult(const QString& tool);
// Disk actions and the benchmark when the host's services are gone.
QVariantMap noResponseResult();
// Maintenance actions when the host's services are gone.
QVariantMap maintenanceUnavailableResult();

// Tool output as text: UTF-8 with surrounding white space removed; output that is not
// valid UTF-8 counts as none.
QString trimmedUtf8(const QByteArray& bytes);

// A tool that was stopped at its deadline: "timedOut", the tool's name as `arg` and the
// deadline's seconds as `number`.
QVariantMap timedOutResult(const QString& program, std::chrono::seconds deadline);

// The answer of a plain tool run: "done" with the output on exit status 0, "failed" with
// standard error, "failedWithExitCode" when the tool failed without a word, or "timedOut".
QVariantMap resultFromCommand(const CommandOutput& output);

}  // namespace zt::host
