#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace zt::host {

// Typed reads of a method call's argument map. A value counts only when the arguments are
// a map, the key is present and the value has exactly the expected kind (an integer is
// never a double or a boolean, a text never a number); anything else reads as absent.
std::optional<QString> textArg(const QVariant& arguments, const QString& key);
std::optional<qint64> intArg(const QVariant& arguments, const QString& key);
std::optional<bool> boolArg(const QVariant& arguments, const QString& key);

// Whether a codec value is an integer (any of the integral kinds the codec carries).
std::optional<qint64> asInteger(const QVariant& value);

}  // namespace zt::host
