#include "features/cleaner/presenters/view_context.h"

#include <algorithm>

#include "core/shell/services/tarvo_platform.h"
#include "core/shell/shell_texts.h"
#include "l10n/app_localizations.h"

namespace zt::app::cleaner {

QString platformTextArgument() { return platformName(); }

QString categoryLabel(ScanCategory category, const ViewContext& context) {
  return ScanCategoryLabel::label(category, context.l10n);
}

QString decimalText(qint64 value, const ViewContext& context) {
  return context.locale.toString(value);
}

QString clockText(qint64 milliseconds, const ViewContext& context) {
  return context.l10n.nav_runningClock(shell_texts::missionClock(milliseconds / 1000));
}

int countArgument(qint64 count) {
  return static_cast<int>(std::clamp<qint64>(count, 0, INT32_MAX));
}

}  // namespace zt::app::cleaner
