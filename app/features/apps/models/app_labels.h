#pragma once

#include <QString>
#include <optional>

#include "zt_bridge/app_records.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::apps {

// The label of an installation-source code; unknown codes read as a direct download.
QString appSourceLabel(quint8 source, const AppLocalizations& l);

// The publisher to show: the record's own (trimmed), else the second part of a bundle
// identifier of three or more parts with its first letter raised; none otherwise.
std::optional<QString> appPublisher(const InstalledAppData& app);

// The two letters of an application tile: the first letters of the first two words, or
// the first two characters of a single word, upper-cased. Each is a whole character (a
// grapheme cluster: an emoji, a letter with its accents), never a lone mark or a hidden
// character.
QString initialsOf(const QString& name);

// A size as a signed number for sums and display: values past the signed range are held
// at its top.
qint64 cappedSize(quint64 bytes);

}  // namespace zt::app::apps
