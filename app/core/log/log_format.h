#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include "core/log/log.h"

namespace zt::app {

// JSON Web Tokens and e-mail addresses become "[JWT_REDACTED]" and "[EMAIL_REDACTED]".
QString redactPersonalData(const QString& message);

// How a hidden character without a short escape of its own is written: always as "\\u"
// and four hex digits (log lines), or as the display function writes it (names in lists).
enum class ControlEscape { unicode, shortest };

// Hidden characters (line breaks, tabs, the other C0 and C1 codes, DEL, the Unicode line and
// paragraph separators and the direction and format characters, zmkit hidesWhenShown)
// written as escapes: backslash and "n", "r" or "t", the others as
// the style says. No text, a crafted file name among them, can break a log line or forge one.
QString escapeControlCharacters(const QString& text, ControlEscape style = ControlEscape::unicode);

// "INFO " and "DEBUG": the level word padded to five characters.
QString paddedLevelWord(LogLevel level);

// "[tag] ", or nothing without a tag.
QString tagPart(const QString& tag);

// zelmor_tarvo_2025-03-04.log
QString logFileName(const QDate& day);

// 2025-03-04T09:05:07.123 [INFO ] [Startup] Log service initialized (with its line feed).
QString logFileLine(const QDateTime& when, LogLevel level, const QString& tag,
                    const QString& message);

}  // namespace zt::app
