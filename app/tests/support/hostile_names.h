#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

class QQuickItem;

namespace zt::test {

// Names from outside that try to read as something else, as their bytes, with what each shows
// on one line through the display function.
struct HostileName {
  const char* what;
  QByteArray bytes;
  QString shown;
};
QList<HostileName> hostileNames();
// A name's bytes as text where they are UTF-8 (a byte-order mark that begins them kept), as a
// tool or the host hands a name over; none where they are not.
std::optional<QString> textOf(const HostileName& name);

// The texts of the visible items under `root` that hold `shown`. None may hold a hidden
// character but the isolates a sentence puts around a name; a text that is the name alone is
// one line; where `shown` sits inside a longer text it sits between U+2068 and U+2069, so the
// text keeps its own order.
// Returns a failure text, empty when every such item reads right and there are at least
// `atLeast`.
QString checkShownName(QQuickItem* root, const QString& shown, int atLeast = 1);
// How many visible texts under `root` hold `shown`.
int textsShowing(QQuickItem* root, const QString& shown);

}  // namespace zt::test
