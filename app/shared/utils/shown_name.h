#pragma once

#include <QByteArray>
#include <QString>

namespace zt::app {

// The one display function for a name that comes from outside (a file or folder, a process, a
// volume or its label, a USB device, a Wi-Fi network, an application or package, a host): on
// one line, every control, line break, tab and direction or format character escaped ("\n",
// "\u202e"), a byte that is not UTF-8 as "\xff" and a backslash doubled, so a name reads as
// its bytes and no two read alike (zmkit services/shown_name.h). Rows, cards, toasts,
// notifications, dialogs, tooltips, accessible names and log lines all show a name through
// it; only acting on a name uses its bytes.

// A name as the bridge carries it: a path text (shared/utils/path_text.h).
QString shownName(const QString& pathText);
// A name as bytes (a process's name, a label read from a device).
QString shownName(const QByteArray& bytes);
// A name that came as Unicode text and is no path text (a label a tool printed, a network's
// name from the host): its backslashes are part of it.
QString shownPlainName(const QString& text);

// The same, inside a sentence: isolated (U+2068 … U+2069), so a name that begins right to
// left keeps the sentence in its own order.
QString nameInSentence(const QString& pathText);
QString plainNameInSentence(const QString& text);

}  // namespace zt::app
