#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <utility>

#include "features/cleaner/models/browser_data_type.h"
#include "shared/places/browser_places.h"

namespace zt::app::cleaner {

QString browserDataTypeName(BrowserDataType type);

// One kind of data of one browser, with the paths that hold it and their bytes.
struct BrowserDataItem {
  BrowserKind browser = BrowserKind::chrome;
  BrowserDataType type = BrowserDataType::cache;
  QStringList paths;
  qint64 size = 0;
  QList<qint64> pathSizes;  // the bytes of each path, in the order of `paths`

  // "chrome:cache": the item in the tab's selection.
  QString key() const {
    return browserName(browser) + QLatin1Char(':') + browserDataTypeName(type);
  }
  // The item without its paths at or below one of `folders` (the folders a running browser
  // holds), its size their bytes less.
  BrowserDataItem outside(const QStringList& folders) const;
  bool operator==(const BrowserDataItem&) const = default;
};

// A folder a browser keeps its data or caches in.
using BrowserFolder = std::pair<BrowserKind, QString>;

// The browsers with data, in browser order; each browser's items largest first.
using BrowserScanResult = QList<std::pair<BrowserKind, QList<BrowserDataItem>>>;

// The browsers whose process is among `names` (trimmed, lower case, one ".exe" dropped,
// compared whole).
QSet<BrowserKind> runningBrowsers(const QStringList& names);

// The keys a new scan result starts selected with: caches and service workers.
QSet<QString> defaultBrowserSelection(const BrowserScanResult& data);

// The browsers with data at or below one of `folders`.
QSet<BrowserKind> browsersWithDataIn(const BrowserScanResult& data, const QStringList& folders);

}  // namespace zt::app::cleaner
