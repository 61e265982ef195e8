#include "features/tools/models/kernel_extension.h"

#include <QRegularExpression>
#include <algorithm>

namespace zt::app::tools {

std::optional<KextEntry> parseKextLine(const QString& line,
                                       const std::function<bool(const QString&)>& folderExists) {
  static const QRegularExpression kLine(QStringLiteral(
      "(\\d+)\\s+(\\d+)\\s+(0x[0-9a-fA-F]+)\\s+(0x[0-9a-fA-F]+)\\s+(0x[0-9a-fA-F]+)\\s+(\\S+)\\s+"
      "\\(([^)]+)\\)"));
  const QRegularExpressionMatch match = kLine.match(line);
  if (!match.hasMatch()) return std::nullopt;
  KextEntry entry;
  entry.bundleId = match.captured(6);
  entry.name = entry.bundleId.section(QLatin1Char('.'), -1);
  entry.version = match.captured(7);
  bool ok = false;
  entry.sizeBytes = match.captured(4).mid(2).toLongLong(&ok, 16);
  if (!ok) entry.sizeBytes = 0;
  entry.isSystem = entry.bundleId.startsWith(QLatin1String("com.apple."));
  if (entry.isSystem) entry.vendor = QStringLiteral("Apple Inc.");
  const QString bundle = entry.name + QStringLiteral(".kext");
  const QString system = QStringLiteral("/System/Library/Extensions/") + bundle;
  const QString library = QStringLiteral("/Library/Extensions/") + bundle;
  entry.path = folderExists(system) ? system : folderExists(library) ? library : system;
  return entry;
}

QList<KextEntry> parseProcModules(const QString& text) {
  static const QRegularExpression kSpace(QStringLiteral("\\s+"));
  static const QRegularExpression kTaint(QStringLiteral("\\(([A-Z]+)\\)\\s*$"));
  QList<KextEntry> entries;
  for (const QString& raw : text.split(QLatin1Char('\n'))) {
    const QString line = raw.trimmed();
    const QStringList fields = line.split(kSpace, Qt::SkipEmptyParts);
    if (fields.size() < 2) continue;
    KextEntry entry;
    entry.name = fields.at(0);
    entry.bundleId = fields.at(0);
    entry.sizeBytes = fields.at(1).toLongLong();
    entry.path = QStringLiteral("/sys/module/") + entry.name;
    const QRegularExpressionMatch taint = kTaint.match(line);
    // O: built outside the kernel tree, P: proprietary, E: unsigned.
    const QString flags = taint.hasMatch() ? taint.captured(1) : QString();
    entry.isSystem = !flags.contains(QLatin1Char('O')) && !flags.contains(QLatin1Char('P')) &&
                     !flags.contains(QLatin1Char('E'));
    entries.append(entry);
  }
  return entries;
}

QList<KextEntry> sortedKexts(QList<KextEntry> entries) {
  std::stable_sort(entries.begin(), entries.end(), [](const KextEntry& a, const KextEntry& b) {
    return a.name.toLower() < b.name.toLower();
  });
  return entries;
}

QList<int> filteredKexts(const QList<KextEntry>& entries, KextFilterMode mode,
                         const QString& query) {
  QList<int> shown;
  const QString needle = query.toLower();
  for (int i = 0; i < entries.size(); ++i) {
    const KextEntry& entry = entries.at(i);
    if (mode == KextFilterMode::system && !entry.isSystem) continue;
    if (mode == KextFilterMode::thirdParty && entry.isSystem) continue;
    if (!needle.isEmpty() && !entry.name.toLower().contains(needle) &&
        !entry.bundleId.toLower().contains(needle) &&
        !(entry.vendor && entry.vendor->toLower().contains(needle))) {
      continue;
    }
    shown << i;
  }
  return shown;
}

}  // namespace zt::app::tools
