#include "core/deletion_log/deletion_log.h"

#include "core/log/log.h"

// Lines are joined by concatenation, never QString::arg: paths and labels may hold "%1".

namespace zt::app {
namespace {

const QString kCommandTag = QStringLiteral("Cleaner");

QString destination(bool movedToTrash) {
  return movedToTrash ? QStringLiteral("to the Trash") : QStringLiteral("permanently");
}

QString commandFailureLine(const QString& label, const QString& command, const QString& detail,
                           std::optional<qint32> exitCode, const QString& failure,
                           qint64 reclaimedBytes) {
  QString line =
      label + QStringLiteral(": command \"") + command + QStringLiteral("\" failed (") + failure;
  if (exitCode) line += QStringLiteral(", exit code ") + QString::number(*exitCode);
  line += QLatin1Char(')');
  if (!detail.isEmpty()) line += QStringLiteral(": ") + detail;
  if (reclaimedBytes >= 1) {
    line +=
        QStringLiteral("; returned ") + QString::number(reclaimedBytes) + QStringLiteral(" bytes");
  }
  return line;
}

}  // namespace

void DeletionLog::record(const QString& action, const QStringList& failures,
                         const QStringList& removedPaths, const QString& source, bool movedToTrash,
                         const std::optional<QString>& stoppedPath) {
  QString summary = action + QStringLiteral(": ") + QString::number(removedPaths.size()) +
                    QStringLiteral(" removed (") + destination(movedToTrash) +
                    QStringLiteral("), ") + QString::number(failures.size()) +
                    QStringLiteral(" failed");
  if (stoppedPath) summary += QStringLiteral(", stopped part way");
  Log::info(summary, source);
  const QString verb =
      movedToTrash ? QStringLiteral("Moved to Trash: ") : QStringLiteral("Deleted permanently: ");
  for (const QString& path : removedPaths) Log::info(verb + path, source);
  for (const QString& failure : failures) {
    Log::warning(QStringLiteral("Not removed: ") + failure, source);
  }
  if (stoppedPath) {
    Log::warning(QStringLiteral("Stopped part way, partly deleted: ") + *stoppedPath, source);
  }
}

void DeletionLog::recordCommand(const QString& label, const QString& command, const QString& detail,
                                std::optional<qint32> exitCode,
                                const std::optional<QString>& failureText, qint64 reclaimedBytes,
                                const QStringList& paths) {
  if (!failureText) {
    Log::info(label + QStringLiteral(": ran \"") + command + QStringLiteral("\", returned ") +
                  QString::number(reclaimedBytes) + QStringLiteral(" bytes"),
              kCommandTag);
    for (const QString& path : paths) {
      Log::info(QStringLiteral("Removed by command: ") + path + QStringLiteral(" (") + command +
                    QLatin1Char(')'),
                kCommandTag);
    }
    return;
  }
  Log::warning(commandFailureLine(label, command, detail, exitCode, *failureText, reclaimedBytes),
               kCommandTag);
  const QString outcome = *failureText == QStringLiteral("timedOut")
                              ? QStringLiteral("Removal not confirmed: ")
                              : QStringLiteral("Not removed: ");
  for (const QString& path : paths) {
    Log::warning(outcome + path + QStringLiteral(" (") + command + QStringLiteral(", ") +
                     *failureText + QLatin1Char(')'),
                 kCommandTag);
  }
}

void DeletionLog::recordFailedClean(const QString& action, const QString& source, bool toTrash,
                                    quint32 itemsDone, qint64 bytesFreed, const QString& error) {
  Log::warning(action + QStringLiteral(": ended with an error after ") +
                   QString::number(itemsDone) + QStringLiteral(" items (") +
                   QString::number(bytesFreed) + QStringLiteral(" bytes freed, ") +
                   destination(toTrash) + QStringLiteral("): ") + error,
               source);
}

}  // namespace zt::app
