#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include "core/preferences/setting_readers.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::dashboard {

// What every view record depends on besides the states: the catalogue, the locale dates
// are written in and the moment the view is drawn.
struct DashboardContext {
  const AppLocalizations& l10n;
  QLocale locale;
  QDateTime now;
};

// "Quick", "Standard" or "Deep".
QString depthName(ScanDepth depth, const AppLocalizations& l10n);
// The non-empty parts joined with " · ".
QString joinParts(const QStringList& parts);
// The size without its unit and the unit: "1.5" and "GB".
QString byteNumber(qint64 bytes);
QString byteUnit(qint64 bytes);

}  // namespace zt::app::dashboard
