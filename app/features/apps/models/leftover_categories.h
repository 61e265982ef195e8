#pragma once

#include <QList>
#include <QString>

#include "zt_bridge/app_records.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::apps {

// The leftovers of one category, in the order the core listed them.
struct LeftoverGroup {
  QString category;
  QList<LeftoverFileData> leftovers;
  qint64 size() const;
};

// Groups in the order of each category's first appearance.
QList<LeftoverGroup> groupByFirstAppearance(const QList<LeftoverFileData>& leftovers);
// Groups with their categories in ascending code-unit order.
QList<LeftoverGroup> groupByCategoryCode(const QList<LeftoverFileData>& leftovers);
qint64 totalSize(const QList<LeftoverFileData>& leftovers);

// The uninstall sheet's label of a category; an unknown code is shown as it is.
QString sheetCategoryLabel(const QString& category, const AppLocalizations& l);
// The contents dialog's label: the catalogue's for the known codes, else the code with its
// first letter raised.
QString dialogCategoryLabel(const QString& category, const AppLocalizations& l);
// The glyph of a category; `fallback` for codes without one of their own.
int categoryGlyph(const QString& category, int fallback);

// A leftover path as the sheet shows it: the home folder as "~", else anything below a
// Library folder as "~/Library/…".
QString sheetPath(const QString& path, const QString& home);
// A leftover path as the contents dialog shows it: a leading user folder (/Users/<name>/ or
// /home/<name>/) as "~/".
QString dialogPath(const QString& path);

}  // namespace zt::app::apps
