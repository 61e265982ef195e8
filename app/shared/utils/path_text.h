#pragma once

#include <sys/stat.h>

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>

namespace zt::app {

// The interface holds a file's name as the bridge carries it (bridge/text/bridge/utf8.h): a
// "path text", UTF-8 that decodes back to the name's bytes, with a byte that is not UTF-8
// written as "\xff" and a backslash doubled, so no two names read alike. A path text is shown
// (one line, through oneLine), keys lists and goes back to the core as it is. Whatever the
// interface does to a file itself, it does to the decoded bytes, never to the text.

// The path text of a name's bytes.
QString pathText(const QByteArray& native);
// The path text of a path that Qt gave (a file chooser, a typed path, a folder Qt lists): its
// bytes as the system encodes names, escaped.
QString pathTextOf(const QString& qtPath);
// A path entered into a field that shows path texts (a scan's folder): the text itself when
// it is one, as when the field's own text is sent again; otherwise the typed path's text, a
// backslash in it being part of the name. Only for what a scan reads: a path that an action
// follows is always taken literally (pathTextOf).
QString enteredPathText(const QString& typed);
// The bytes a path text names; none for a text that is no path text (nothing is guessed).
std::optional<QByteArray> nativePath(const QString& text);
// The path as Qt's own file classes take it, when they can name it exactly (its bytes are
// UTF-8); none otherwise.
std::optional<QString> qtPath(const QString& text);
// The entry a path text names, read without following a final link; none when there is none
// (or the text names no file).
std::optional<struct stat> entryStatus(const QString& path);
// A file address that names exactly these bytes.
QUrl fileUrl(const QByteArray& native);

}  // namespace zt::app
