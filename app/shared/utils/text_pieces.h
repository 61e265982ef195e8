#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

namespace zt::app {

// The pieces of `text`, each ending after one of its `separator`s (the last one may end
// without): where a narrow column may break a long value (an IPv6 address, a fingerprint)
// without breaking inside one of its groups.
QStringList piecesAfter(const QString& text, QChar separator);

// A value (a folder) on lines of at most `columns` characters, joined by line feeds: a line
// ends after a "/" or a blank, never inside a name; only a name longer than a whole line is
// cut, where the line is full. For monospaced type, whose characters are all one wide.
QString onLinesAfterSlashes(const QString& text, int columns);

}  // namespace zt::app
