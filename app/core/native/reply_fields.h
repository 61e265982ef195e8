#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <optional>

namespace zt::app::native {

// Readers of the fields of a native reply map, shared by every result record.

// The value trimmed when it is a text that is not blank; nullopt otherwise.
std::optional<QString> trimmedText(const QVariant& value);

// The value truncated to an integer when it is a number; nullopt otherwise (texts and
// booleans included, however numeric they look).
std::optional<qint64> truncatedNumber(const QVariant& value);

// Whether `key` is absent from `reply` or holds a value of the expected type.
bool absentOrBool(const QVariantMap& reply, const QString& key);
bool absentOrText(const QVariantMap& reply, const QString& key);

// A count for a catalogue message, held within the range of int.
int clampedInt(qint64 number);

// The text a result shows for a code the catalogue does not know: its own message,
// trimmed; nullopt when that is blank.
std::optional<QString> ownMessage(const QString& message);

}  // namespace zt::app::native
