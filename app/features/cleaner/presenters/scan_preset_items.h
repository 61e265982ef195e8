#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>

#include "features/cleaner/models/junk_categories.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::cleaner {

// One scan depth as the header's segments and the idle view's cards show it.
struct ScanPresetItem {
  Q_GADGET
  QML_VALUE_TYPE(scanPresetItem)
  // The preset's index: 0 quick, 1 standard, 2 deep.
  Q_PROPERTY(int value MEMBER value)
  Q_PROPERTY(QString label MEMBER label)
  Q_PROPERTY(int icon MEMBER icon)
  Q_PROPERTY(bool selected MEMBER selected)
  // Empty in the header, which shows no descriptions.
  Q_PROPERTY(QString description MEMBER description)

 public:
  int value = 0;
  QString label;
  int icon = 0;
  bool selected = false;
  QString description;
  bool operator==(const ScanPresetItem&) const = default;
};

QString scanPresetLabel(ScanPreset preset, const AppLocalizations& l10n);
// The three depths in order, `current` selected, with their descriptions when asked for.
QList<ScanPresetItem> scanPresetItems(ScanPreset current, const AppLocalizations& l10n,
                                      bool withDescriptions);

}  // namespace zt::app::cleaner
