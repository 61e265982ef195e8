#include "features/cleaner/state/junk_file_rows.h"

namespace zt::app::cleaner {

QString deletionRiskName(DeletionRisk risk) {
  switch (risk) {
    case DeletionRisk::safe:
      return QStringLiteral("safe");
    case DeletionRisk::moderate:
      return QStringLiteral("moderate");
    case DeletionRisk::caution:
      return QStringLiteral("caution");
  }
  return {};
}

QString riskGlyphName(DeletionRisk risk) {
  switch (risk) {
    case DeletionRisk::safe:
      return QStringLiteral("idle");
    case DeletionRisk::moderate:
      return QStringLiteral("warning");
    case DeletionRisk::caution:
      return QStringLiteral("critical");
  }
  return {};
}

JunkFileRow junkFileRow(const JunkFile& file, bool nested, bool selected,
                        const AppLocalizations& l10n, const QDateTime& now) {
  JunkFileRow row;
  row.key = file.path;
  row.path = file.path;
  row.name = nested ? oneLine(fileName(file.path)) : file.descriptionText(l10n);
  row.size = file.size;
  row.sizeText = formatBytes(file.size);
  row.modified = file.modified;
  row.ageText = formatAge(file.modified, ageTextsOf(l10n), now);
  row.risk = deletionRiskName(file.risk);
  row.glyph = riskGlyphName(file.risk);
  row.selected = selected;
  row.nested = nested;
  return row;
}

}  // namespace zt::app::cleaner
