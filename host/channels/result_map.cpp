#include "channels/result_map.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace zt::host {

QVariantMap resultMap(bool success, const QString& code, const QString& message,
                      const QString& detail) {
  QVariantMap result{{QStringLiteral("success"), success},
                     {QStringLiteral("code"), code},
                     {QStringLiteral("message"), message}};
  if (!detail.isEmpty()) result.insert(QStringLiteral("detail"), detail);
  return result;
}

QVariantMap withArg(QVariantMap result, const QString& arg) {
  result.insert(QStringLiteral("arg"), arg);
  return result;
}

QVariantMap withNumber(QVariantMap result, qint64 number) {
  result.insert(QStringLiteral("number"), number);
  return result;
}

QVariantMap invalidArgumentsResult(const QString& message) {
  return resultMap(false, QStringLiteral("invalidArguments"), message);
}

QVariantMap unknownActionResult(const QString& actionId) {
  return withArg(resultMap(false, QStringLiteral("unknownAction"),
                           QStringLiteral("Unknown action: ") + actionId),
                 actionId);
}

QVariantMap notAvailableResult() {
  return resultMap(false, QStringLiteral("notAvailable"),
                   QStringLiteral("Not available on this platform"));
}

QVariantMap commandNotFoundResult(const QString& tool) {
  return withArg(resultMap(false, QStringLiteral("commandNotFound"),
                           tool + QStringLiteral(" is not installed")),
                 tool);
}

QVariantMap noResponseResult() {
  static const QVariantMap kAnswer =
      resultMap(false, QStringLiteral("noResponse"), QStringLiteral("Delegate unavailable"));
  return kAnswer;
}

QVariantMap maintenanceUnavailableResult() {
  return resultMap(false, QStringLiteral("failed"), QStringLiteral("Delegate unavailable"));
}

QString trimmedUtf8(const QByteArray& bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = decoder.decode(bytes);
  if (decoder.hasError()) return QString();
  return text.trimmed();
}

QVariantMap timedOutResult(const QString& program, std::chrono::seconds deadline) {
  const QString tool = QFileInfo(program).fileName();
  return withNumber(withArg(resultMap(false, QStringLiteral("timedOut"),
                                      tool + QStringLiteral(" gave no answer within ") +
                                          QString::number(deadline.count()) +
                                          QStringLiteral(" seconds and was stopped")),
                            tool),
                    deadline.count());
}

QVariantMap resultFromCommand(const CommandOutput& output) {
  if (output.timedOut) return timedOutResult(output.program, output.deadline);
  if (!output.started) {
    return resultMap(false, QStringLiteral("failed"), output.launchError,
                     output.launchError.trimmed());
  }
  const QString err = trimmedUtf8(output.standardError);
  if (output.crashed || output.exitCode != 0) {
    if (!err.isEmpty()) return resultMap(false, QStringLiteral("failed"), err, err);
    if (output.crashed) {
      return resultMap(false, QStringLiteral("failed"), QStringLiteral("Command was terminated"));
    }
    return withNumber(resultMap(false, QStringLiteral("failedWithExitCode"),
                                QStringLiteral("Command failed with exit code ") +
                                    QString::number(output.exitCode)),
                      output.exitCode);
  }
  const QString out = trimmedUtf8(output.standardOutput);
  return resultMap(true, QStringLiteral("done"),
                   out.isEmpty() ? QStringLiteral("Action completed successfully") : out, out);
}

}  // namespace zt::host
