#pragma once

#include <QString>

namespace zt::kit {

// Names from outside (files and folders, processes, volumes and labels, devices, networks,
// applications and packages, hosts) are shown through these, wherever they are shown: a row,
// a card, a toast, a notification, a dialog, a tooltip, an accessible name, a log line.

// Whether a character changes how a text reads without being read itself, so a name shown
// with it could pass for another: control characters (line breaks, tabs, C0, DEL, C1), the
// line and paragraph separators, and format characters (direction marks, embeddings,
// overrides and isolates, zero-width spaces, the soft hyphen, the byte-order mark, tags).
// The two joiners (U+200C, U+200D) stay: emoji sequences and Persian and Indic words need
// them. An unpaired surrogate is hidden too.
bool hidesWhenShown(char32_t codePoint);

// A name on one line that reads as its characters. `nameText` is the name as the bridge
// carries it (a byte that is not UTF-8 already written "\xff", a backslash already doubled);
// on top of that each hidden character is escaped: "\n", "\r", "\t", "\x1b" below U+0080,
// "\u202e", "\U000e0041" beyond the first plane. No escape here is one that the bridge
// writes, so two names never read alike. Nothing is cut: a view cuts at the end.
QString shownName(const QString& nameText);

// A name inside a sentence: shown (shownName) between U+2068 and U+2069, so a name that
// begins right to left keeps the sentence in its own order and alignment.
QString nameInSentence(const QString& nameText);

// The first `count` whole characters (grapheme clusters: a letter with its accents, an emoji
// with its modifiers) of a text, for initials: a cluster that begins with a hidden character,
// a space or a lone mark is passed over. Fewer when the text has fewer.
QString leadingCharacters(const QString& text, int count);

// A text without the invisible break characters that a view adds to let a line end early (the
// zero-width space, the soft hyphen, the word joiner): what a screen reader reads of it.
QString withoutBreakHints(const QString& text);

}  // namespace zt::kit
