#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

namespace zt::app {

// The pieces of `text`, each ending after one of its `separator`s (the last one may end
// without): where a narrow column may break a long value (an IPv6 address, a fingerprint)
// without breaking inside one of its groups.
QStringList piecesAfter(const QString& text, QChar separator);

}  // namespace zt::app
