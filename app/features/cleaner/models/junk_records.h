#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "bridge/records.h"
#include "features/cleaner/models/junk_categories.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::cleaner {

// One item a junk scan offers for removal.
struct JunkFile {
  QString path;  // may be a tool's pseudo-path such as "docker://image/…"
  qint64 size = 0;
  QDateTime modified;   // the epoch when unknown
  QString description;  // English, the fallback of the localised text
  std::optional<QString> descriptionCode;
  QStringList descriptionArgs;
  DeletionRisk risk = DeletionRisk::safe;
  std::optional<QString> group;  // the download kind for items of the downloads category
  QStringList paths;             // further paths removed with the item
  std::optional<ToolCommandData> toolCommand;  // removes the item instead of a deletion

  QString descriptionText(const AppLocalizations& l10n) const;
};

// A remark on a category, such as why part of it could not be listed.
struct JunkNote {
  QString text;
  std::optional<QString> code;
  QStringList args;
  qint64 bytes = 0;

  QString descriptionText(const AppLocalizations& l10n) const;
};

struct CategoryResult {
  ScanCategory category = ScanCategory::systemCache;
  QList<JunkFile> files;
  qint64 bytes = 0;
  QList<JunkNote> notes;
};

struct ScanResult {
  QList<CategoryResult> categories;
  qint64 totalBytes = 0;
  qint64 totalFiles = 0;
  qint64 elapsedMs = 0;
};

JunkFile junkFileFromEntry(const JunkFileEntry& entry);
JunkNote junkNoteFromEntry(const JunkNoteEntry& entry);
// The bridge record of an item, for calls that take one.
JunkFileEntry junkFileToEntry(const JunkFile& file);

}  // namespace zt::app::cleaner
