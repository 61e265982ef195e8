#include "features/tools/models/hosts_file.h"

#include <QHash>
#include <QHostAddress>
#include <QRegularExpression>

namespace zt::app::tools {
namespace {

// An address (IPv6 with an optional zone such as "%lo0"), then one or more names up to an
// optional "#" comment.
const QRegularExpression& entryPattern() {
  static const QRegularExpression pattern(
      QStringLiteral("^#?\\s*(\\d{1,3}(?:\\.\\d{1,3}){3}|[0-9a-fA-F:]+(?:%[^\\s#]+)?)"
                     "\\s+([^\\s#]\\S*(?:\\s+[^\\s#]\\S*)*)(?:\\s+#\\s*(.*))?$"));
  return pattern;
}

// A commented line counts as a switched-off entry only when its first word is an address;
// prose such as "# be careful" (two hexadecimal letters) stays a comment.
bool isAddress(const QString& text) { return !QHostAddress(text).isNull(); }

}  // namespace

bool HostsEntry::isSystemEntry() const {
  const QString address = ip.trimmed();
  if (address == QLatin1String("127.0.0.1") || address == QLatin1String("::1")) return true;
  const QStringList names = hostname.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  return names.contains(QLatin1String("localhost")) ||
         names.contains(QLatin1String("broadcasthost"));
}

QString HostsEntry::toLine() const {
  if (isBlank) return rawLine.value_or(QString());
  if (!isAddressLine() || (rawLine && enabled == enabledAsRead)) {
    return rawLine.value_or(QString());
  }
  QString line = enabled ? QString() : QStringLiteral("# ");
  line += ip + QLatin1Char('\t') + hostname;
  if (comment && !comment->isEmpty()) line += QStringLiteral(" # ") + *comment;
  return line;
}

HostsEntry parseHostsLine(const QString& line, int lineNumber) {
  HostsEntry entry;
  entry.lineNumber = lineNumber;
  entry.rawLine = line;
  const QString trimmed = line.trimmed();
  if (trimmed.isEmpty()) {
    entry.isBlank = true;
    return entry;
  }
  const bool commented = trimmed.startsWith(QLatin1Char('#'));
  const QRegularExpressionMatch match = entryPattern().match(trimmed);
  if (match.hasMatch() && (!commented || isAddress(match.captured(1)))) {
    entry.ip = match.captured(1);
    static const QRegularExpression kSpace(QStringLiteral("\\s+"));
    entry.hostname = match.captured(2).split(kSpace).join(QLatin1Char(' '));
    if (match.capturedStart(3) >= 0) entry.comment = match.captured(3);
    entry.enabled = !commented;
    entry.enabledAsRead = entry.enabled;
    return entry;
  }
  // A comment, or a line of another form: its text shows and can be searched.
  entry.comment = trimmed;
  return entry;
}

HostsText parseHostsText(const QString& text) {
  HostsText parsed;
  static const QRegularExpression kBreaks(QStringLiteral("\\r\\n|\\n|\\r"));
  QHash<QString, int> breakCounts;
  qsizetype start = 0;
  int lineNumber = 0;
  for (QRegularExpressionMatchIterator it = kBreaks.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch found = it.next();
    HostsEntry entry = parseHostsLine(text.mid(start, found.capturedStart() - start), lineNumber++);
    entry.lineEnding = found.captured();
    ++breakCounts[entry.lineEnding];
    parsed.entries.append(std::move(entry));
    start = found.capturedEnd();
  }
  parsed.finalLineBreak = !parsed.entries.isEmpty() && start == text.size();
  if (start < text.size()) parsed.entries.append(parseHostsLine(text.mid(start), lineNumber));
  int most = 0;
  for (const QString& lineBreak :
       {QStringLiteral("\n"), QStringLiteral("\r\n"), QStringLiteral("\r")}) {
    if (breakCounts.value(lineBreak) > most) {
      most = breakCounts.value(lineBreak);
      parsed.lineBreak = lineBreak;
    }
  }
  return parsed;
}

QString serializeHosts(const QList<HostsEntry>& entries, const QString& lineBreak,
                       bool finalLineBreak) {
  QString text;
  for (qsizetype i = 0; i < entries.size(); ++i) {
    const HostsEntry& entry = entries.at(i);
    text += entry.toLine();
    if (i + 1 < entries.size()) {
      text += entry.lineEnding.isEmpty() ? lineBreak : entry.lineEnding;
    } else if (entry.rawLine) {
      text += entry.lineEnding;  // the file's last line ends as it was read
    } else if (finalLineBreak) {
      text += lineBreak;
    }
  }
  return text;
}

}  // namespace zt::app::tools
