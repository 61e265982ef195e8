#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <optional>

namespace zt::app {

// Writes what every deletion removed, and what it did not, to the log. Nothing here
// fails its caller.
class DeletionLog {
 public:
  // Where lines go: the line and the tag. By default the log's info and warning levels.
  using Sink = std::function<void(const QString& line, const QString& source)>;
  // Redirects every line of the operations below; an empty sink restores its default.
  static void setSinks(Sink info, Sink warning);

  // A clean or uninstall: a summary line, one line per removed path, one warning per
  // failure line and, when the work stopped part way, the path left partly deleted.
  // Written under `source` as tag.
  static void record(const QString& action, const QStringList& failures,
                     const QStringList& removedPaths, const QString& source, bool movedToTrash,
                     const std::optional<QString>& stoppedPath = std::nullopt);

  // An uninstall: as `record`, and when a package tool removed the application, the package
  // and the command that removed it, counted among the removed; the application's own entry
  // is not a path that was moved or deleted then.
  static void recordUninstall(const QString& action, const QStringList& failures,
                              const QStringList& removedPaths, bool movedToTrash,
                              const QString& removedPackage, const QString& removalCommand);

  // A removal done by running a tool: the command and what it returned, then one line per
  // path the command removes. A present `failureText` marks a failed command. Tag
  // "Cleaner".
  static void recordCommand(const QString& label, const QString& command, const QString& detail,
                            std::optional<qint32> exitCode,
                            const std::optional<QString>& failureText, qint64 reclaimedBytes,
                            const QStringList& paths);

  // The end of a clean made of several removals (each logged as it went): what the whole
  // clean freed and the items it removed and could not remove, as the user picked them.
  // Written under `source` as tag.
  static void recordCleanTotal(const QString& action, const QString& source, bool movedToTrash,
                               qint64 removedItems, qint64 failedItems, qint64 freedBytes);

  // A clean that ended with an error after it may have removed paths: what its progress
  // last reported and the error. Written under `source` as tag.
  static void recordFailedClean(const QString& action, const QString& source, bool toTrash,
                                quint32 itemsDone, qint64 bytesFreed, const QString& error);

 private:
  static void recordRemoval(const QString& action, const QStringList& failures,
                            const QStringList& removedPaths, const QString& source,
                            bool movedToTrash, const std::optional<QString>& stoppedPath,
                            const QString& removedPackage, const QString& removalCommand);
};

}  // namespace zt::app
