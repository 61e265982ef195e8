#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace zt::app::tools {

// One line of the hosts file: an address line (switched on or off), a comment, a blank
// line or any other line, which is written back only as it was read.
struct HostsEntry {
  QString ip;
  // Every name of the line, separated by single blanks ("host.domain host").
  QString hostname;
  // An address line's trailing comment; the whole trimmed text of a comment or other line.
  std::optional<QString> comment;
  bool enabled = true;
  int lineNumber = 0;
  bool isBlank = false;
  std::optional<QString> rawLine;  // absent for added entries
  bool enabledAsRead = true;
  // The break that ended the line as read ("\r\n", "\n" or "\r"; empty for a last line
  // without one and for added entries): a line keeps its own ending when written back.
  QString lineEnding;

  bool isAddressLine() const { return !ip.isEmpty() || !hostname.isEmpty(); }
  // Loopback and the names every system needs: never removed, though they can be switched.
  bool isSystemEntry() const;
  // The line written back: an entry as it was read comes back byte for byte; a switched
  // or added address line is written as address, tab, host name and comment.
  QString toLine() const;
  bool operator==(const HostsEntry&) const = default;
};

// The lines of a hosts file and how they were ended, so that a save gives back the same bytes
// for every line it did not change.
struct HostsText {
  QList<HostsEntry> entries;
  // The file's most common line break: the one an added line, or a line that was last and
  // is no longer, ends with.
  QString lineBreak = QStringLiteral("\n");
  bool finalLineBreak = false;
};

HostsEntry parseHostsLine(const QString& line, int lineNumber);
HostsText parseHostsText(const QString& text);
QString serializeHosts(const QList<HostsEntry>& entries, const QString& lineBreak,
                       bool finalLineBreak);

}  // namespace zt::app::tools
