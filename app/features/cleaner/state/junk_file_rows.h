#pragma once

#include <QDateTime>
#include <QString>

#include "features/cleaner/models/junk_records.h"
#include "l10n/catalogue_source.h"

namespace zt::app::cleaner {

// "safe", "moderate" or "caution".
QString deletionRiskName(DeletionRisk risk);
// The status glyph of a risk: "idle" (safe), "warning" (moderate) or "critical" (caution).
QString riskGlyphName(DeletionRisk risk);

// One junk file as a row of the file detail panel.
struct JunkFileRow {
  QString key;  // the path
  QString path;
  // Flat rows: the localised description; nested rows: the file name.
  QString name;
  qint64 size = 0;
  QString sizeText;
  QDateTime modified;
  QString ageText;
  QString risk;
  QString glyph;
  bool selected = false;
  bool nested = false;
};

JunkFileRow junkFileRow(const JunkFile& file, bool nested, bool selected,
                        const AppLocalizations& l10n, const QDateTime& now);

}  // namespace zt::app::cleaner
