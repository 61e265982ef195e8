#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace zt::app::tools {

// One loaded kernel extension (macOS) or kernel module (Linux).
struct KextEntry {
  QString name;
  QString bundleId;
  QString version;
  std::optional<QString> vendor;
  qint64 sizeBytes = 0;
  QString path;
  // Part of the system: Apple's own extensions, or modules built with the running kernel.
  bool isSystem = false;
  bool operator==(const KextEntry&) const = default;
};

enum class KextFilterMode { all, system, thirdParty };

// A listing line of kmutil or kextstat, or none when it is no extension line. The path is
// guessed with `folderExists` (System Extensions first, then Library Extensions).
std::optional<KextEntry> parseKextLine(const QString& line,
                                       const std::function<bool(const QString&)>& folderExists);
// /proc/modules: name, size, use count, users, state, address and, for a module from
// outside the kernel's own tree, its taint flags in parentheses.
QList<KextEntry> parseProcModules(const QString& text);
// Sorted by name, case ignored.
QList<KextEntry> sortedKexts(QList<KextEntry> entries);
// The positions of the entries the filter and the query (name, identifier or vendor) keep.
QList<int> filteredKexts(const QList<KextEntry>& entries, KextFilterMode mode,
                         const QString& query);

}  // namespace zt::app::tools
