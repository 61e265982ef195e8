#pragma once

#include <QByteArray>
#include <QVariant>
#include <optional>

namespace zt::host::macos {

// Reads an XML property list into codec values: dict → QVariantMap, array → QVariantList,
// string → QString, integer → qint64, real → double, true/false → bool, date → QDateTime,
// data → QByteArray. None when the text is no well-formed property list.
std::optional<QVariant> parsePlistXml(const QByteArray& xml);

}  // namespace zt::host::macos
