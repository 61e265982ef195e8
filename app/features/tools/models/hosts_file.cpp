#include "features/tools/models/hosts_file.h"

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
  if (text.contains(QStringLiteral("\r\n"))) {
    parsed.lineBreak = QStringLiteral("\r\n");
  } else if (text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'))) {
    parsed.lineBreak = QStringLiteral("\r");
  }
  static const QRegularExpression kBreaks(QStringLiteral("\\r\\n|\\n|\\r"));
  QStringList lines = text.split(kBreaks);
  parsed.finalLineBreak = lines.size() > 1 && lines.last().isEmpty();
  if (parsed.finalLineBreak) lines.removeLast();
  for (int i = 0; i < lines.size(); ++i) parsed.entries.append(parseHostsLine(lines.at(i), i));
  return parsed;
}

QString serializeHosts(const QList<HostsEntry>& entries, const QString& lineBreak,
                       bool finalLineBreak) {
  QStringList lines;
  for (const HostsEntry& entry : entries) lines << entry.toLine();
  QString text = lines.join(lineBreak);
  if (finalLineBreak && !entries.isEmpty()) text += lineBreak;
  return text;
}

}  // namespace zt::app::tools
