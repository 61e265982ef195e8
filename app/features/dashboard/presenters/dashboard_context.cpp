#include "features/dashboard/presenters/dashboard_context.h"

#include "l10n/app_localizations.h"
#include "shared/utils/formatters.h"

namespace zt::app::dashboard {

QString depthName(ScanDepth depth, const AppLocalizations& l10n) {
  switch (depth) {
    case ScanDepth::quick:
      return l10n.settings_scanDepthQuick();
    case ScanDepth::deep:
      return l10n.settings_scanDepthDeep();
    case ScanDepth::standard:
      break;
  }
  return l10n.settings_scanDepthStandard();
}

QString joinParts(const QStringList& parts) {
  QStringList kept;
  for (const QString& part : parts) {
    if (!part.isEmpty()) kept << part;
  }
  return kept.join(QStringLiteral(" · "));
}

QString byteNumber(qint64 bytes) { return splitBytes(bytes).number; }
QString byteUnit(qint64 bytes) { return splitBytes(bytes).unit; }

}  // namespace zt::app::dashboard
