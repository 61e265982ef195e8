#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace zt::app::security {

// One finished audit: when it ran (local time) and its score.
struct AuditHistoryEntry {
  QDateTime at;
  int score = 0;
  bool operator==(const AuditHistoryEntry&) const = default;
};

inline constexpr int kAuditHistoryLength = 12;

// The stored form: a JSON array, oldest first, of {"at": local ISO time with milliseconds
// (and microseconds when not zero), "score": number}.
QString encodeAuditHistory(const QList<AuditHistoryEntry>& entries);
// The entries of a stored text; empty when absent or when any element is unreadable (the
// whole history is dropped, never only the bad element).
QList<AuditHistoryEntry> decodeAuditHistory(const std::optional<QString>& stored);

// The list with one more entry, cut to the last twelve.
QList<AuditHistoryEntry> appendAuditHistory(QList<AuditHistoryEntry> entries,
                                            AuditHistoryEntry entry);

}  // namespace zt::app::security
