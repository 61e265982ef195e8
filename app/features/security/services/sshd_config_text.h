#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "features/security/services/system_files.h"

namespace zt::app::security {

// The SSH server's settings for every connection, as the server reads them: the main file
// with every Include line replaced, in place, by the files it names (a relative name is taken
// from /etc/ssh; a wildcard in the file name matches in name order; a name that matches
// nothing adds nothing), without the Match blocks, which apply to some connections only (a
// block ends at the next Match line or the end of its file; "Match all" ends it too). Lines
// end without their carriage returns. Absent when the main file or an included file exists but
// cannot be read, and when includes would read more than a thousand files (a file including
// its own folder).
std::optional<QString> sshdConfigText(const SystemFiles& files, const QString& path);

// One of those lines with the file it stands in and its number there (from 1).
struct SshdConfigLine {
  QString text;
  QString file;
  int number = 0;
};
std::optional<QList<SshdConfigLine>> sshdConfigLines(const SystemFiles& files, const QString& path);

}  // namespace zt::app::security
