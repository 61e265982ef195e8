#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace zt::app::security {

// A file in the quarantine, as its ".meta" record beside it describes it. Its paths are path
// texts (shared/utils/path_text.h).
struct QuarantinedFile {
  QString originalPath;
  QString quarantinePath;
  QString threatName;
  int severity = 0;
  QDateTime quarantinedAt;  // local time
  bool operator==(const QuarantinedFile&) const = default;
};

// The record as one JSON object without spaces, keys in the record's order.
QByteArray quarantineRecordJson(const QuarantinedFile& file);
// A record read back: the paths and the time must be texts; a missing name reads as
// "Unknown" and a missing severity as 0. None when the text is no such record.
std::optional<QuarantinedFile> parseQuarantineRecord(const QByteArray& json);

// The name a file gets in the quarantine: milliseconds since the epoch, "_" and its old
// name (the path text after its last "/").
QString quarantinedName(const QDateTime& at, const QString& originalPath);
// The value of the operating system's quarantine attribute for a file quarantined at `at`.
QString quarantineAttributeValue(const QDateTime& at);

// Whether a file has stayed longer than `keepDays` days, counted from the later of its
// arrival and the start of automatic purging.
bool quarantineExpired(const QuarantinedFile& file, const QDateTime& now, int keepDays,
                       const std::optional<QDateTime>& purgeSince);

}  // namespace zt::app::security
