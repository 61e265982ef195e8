#include "core/deletion_log/deletion_log.h"

#include "core/log/log.h"
#include "core/log/log_format.h"

// Lines are joined by concatenation, never QString::arg: paths and labels may hold "%1".

namespace zt::app {
namespace {

const QString kCommandTag = QStringLiteral("Cleaner");

DeletionLog::Sink& infoSink() {
  static DeletionLog::Sink sink;
  return sink;
}

DeletionLog::Sink& warningSink() {
  static DeletionLog::Sink sink;
  return sink;
}

// Paths, failure lines and tool output are escaped whole: a file name holding a line break
// cannot split a line or forge an entry.
void info(const QString& line, const QString& source) {
  const QString escaped = escapeControlCharacters(line);
  if (infoSink()) return infoSink()(escaped, source);
  Log::info(escaped, source);
}

void warning(const QString& line, const QString& source) {
  const QString escaped = escapeControlCharacters(line);
  if (warningSink()) return warningSink()(escaped, source);
  Log::warning(escaped, source);
}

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

// The tool a removal command ran: its first program past the administrator prompt, by name.
QString toolOf(const QString& command) {
  for (const QString& word : command.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QString name = word.section(QLatin1Char('/'), -1);
    if (name != QLatin1String("pkexec") && name != QLatin1String("sudo")) return name;
  }
  return QStringLiteral("its package tool");
}

}  // namespace

void DeletionLog::setSinks(Sink infoLines, Sink warningLines) {
  infoSink() = std::move(infoLines);
  warningSink() = std::move(warningLines);
}

void DeletionLog::record(const QString& action, const QStringList& failures,
                         const QStringList& removedPaths, const QString& source, bool movedToTrash,
                         const std::optional<QString>& stoppedPath) {
  recordRemoval(action, failures, removedPaths, source, movedToTrash, stoppedPath, {}, {});
}

void DeletionLog::recordUninstall(const QString& action, const QStringList& failures,
                                  const QStringList& removedPaths, bool movedToTrash,
                                  const QString& removedPackage, const QString& removalCommand) {
  recordRemoval(action, failures, removedPaths, QStringLiteral("Apps"), movedToTrash, std::nullopt,
                removedPackage, removalCommand);
}

void DeletionLog::recordRemoval(const QString& action, const QStringList& failures,
                                const QStringList& removedPaths, const QString& source,
                                bool movedToTrash, const std::optional<QString>& stoppedPath,
                                const QString& removedPackage, const QString& removalCommand) {
  const qsizetype removed = removedPaths.size() + (removedPackage.isEmpty() ? 0 : 1);
  QString summary = action + QStringLiteral(": ") + QString::number(removed) +
                    QStringLiteral(" removed (") + destination(movedToTrash) +
                    QStringLiteral("), ") + QString::number(failures.size()) +
                    QStringLiteral(" failed");
  if (stoppedPath) summary += QStringLiteral(", stopped part way");
  info(summary, source);
  if (!removedPackage.isEmpty()) {
    info(QStringLiteral("Removed package ") + removedPackage + QStringLiteral(" with ") +
             toolOf(removalCommand) + QStringLiteral(": ") + removalCommand,
         source);
  }
  const QString verb =
      movedToTrash ? QStringLiteral("Moved to Trash: ") : QStringLiteral("Deleted permanently: ");
  for (const QString& path : removedPaths) info(verb + path, source);
  for (const QString& failure : failures) {
    warning(QStringLiteral("Not removed: ") + failure, source);
  }
  if (stoppedPath) {
    warning(QStringLiteral("Stopped part way, partly deleted: ") + *stoppedPath, source);
  }
}

void DeletionLog::recordCommand(const QString& label, const QString& command, const QString& detail,
                                std::optional<qint32> exitCode,
                                const std::optional<QString>& failureText, qint64 reclaimedBytes,
                                const QStringList& paths) {
  if (!failureText) {
    info(label + QStringLiteral(": ran \"") + command + QStringLiteral("\", returned ") +
             QString::number(reclaimedBytes) + QStringLiteral(" bytes"),
         kCommandTag);
    for (const QString& path : paths) {
      info(QStringLiteral("Removed by command: ") + path + QStringLiteral(" (") + command +
               QLatin1Char(')'),
           kCommandTag);
    }
    return;
  }
  warning(commandFailureLine(label, command, detail, exitCode, *failureText, reclaimedBytes),
          kCommandTag);
  const QString outcome = *failureText == QStringLiteral("timedOut")
                              ? QStringLiteral("Removal not confirmed: ")
                              : QStringLiteral("Not removed: ");
  for (const QString& path : paths) {
    warning(outcome + path + QStringLiteral(" (") + command + QStringLiteral(", ") + *failureText +
                QLatin1Char(')'),
            kCommandTag);
  }
}

void DeletionLog::recordCleanTotal(const QString& action, const QString& source, bool movedToTrash,
                                   qint64 removedItems, qint64 failedItems, qint64 freedBytes) {
  info(action + QStringLiteral(": ") + QString::number(removedItems) +
           QStringLiteral(" items removed (") + destination(movedToTrash) + QStringLiteral("), ") +
           QString::number(failedItems) + QStringLiteral(" not removed, ") +
           QString::number(freedBytes) + QStringLiteral(" bytes freed"),
       source);
}

void DeletionLog::recordFailedClean(const QString& action, const QString& source, bool toTrash,
                                    quint32 itemsDone, qint64 bytesFreed, const QString& error) {
  warning(action + QStringLiteral(": ended with an error after ") + QString::number(itemsDone) +
              QStringLiteral(" items (") + QString::number(bytesFreed) +
              QStringLiteral(" bytes freed, ") + destination(toTrash) + QStringLiteral("): ") +
              error,
          source);
}

}  // namespace zt::app
