#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "core/preferences/setting_readers.h"
#include "features/apps/models/browser_extension.h"
#include "features/cleaner/models/scan_category.h"

namespace zt::app::dashboard {

// The junk categories a smart scan of that depth covers, in scan order: the cleaner's
// preset of the same name on this platform.
QList<cleaner::ScanCategory> smartScanCategories(ScanDepth depth);

// Whether an extension permission lets it read every site.
bool readsEverySite(const QString& permission);
// "Browser: name" for each enabled extension that reads every site, in scan order.
QStringList riskyExtensionTexts(const apps::ExtensionScan& scan);

}  // namespace zt::app::dashboard
