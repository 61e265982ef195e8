#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <optional>

#include "features/cleaner/models/scan_category.h"
#include "shared/utils/formatters.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::cleaner {

// What every view record depends on besides the states: the catalogue, the locale numbers
// and dates are written in, the platform argument of the platform-dependent texts, the
// moment the view is drawn and the home folder paths are shortened against.
struct ViewContext {
  const AppLocalizations& l10n;
  QLocale locale;
  QString platform;
  QDateTime now;
  std::optional<QString> home;
};

// The platform argument of the catalogue's platform-dependent texts on this machine.
QString platformTextArgument();

// The wordings several views share: a category's name, a whole number in the locale,
// a time since the start on the mission clock ("T+ 01:05") and a count as the
// catalogue's plural argument.
QString categoryLabel(ScanCategory category, const ViewContext& context);
QString decimalText(qint64 value, const ViewContext& context);
QString clockText(qint64 milliseconds, const ViewContext& context);
int countArgument(qint64 count);

}  // namespace zt::app::cleaner
