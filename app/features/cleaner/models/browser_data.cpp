#include "features/cleaner/models/browser_data.h"

namespace zt::app::cleaner {
namespace {

QString normalisedProcessName(const QString& name) {
  QString normal = name.trimmed().toLower();
  if (normal.endsWith(QStringLiteral(".exe"))) normal.chop(4);
  return normal;
}

bool atOrBelowAny(const QString& path, const QStringList& folders) {
  for (const QString& folder : folders) {
    if (path == folder || path.startsWith(folder + QLatin1Char('/'))) return true;
  }
  return false;
}

}  // namespace

BrowserDataItem BrowserDataItem::outside(const QStringList& folders) const {
  BrowserDataItem kept = *this;
  kept.paths.clear();
  kept.pathSizes.clear();
  for (qsizetype i = 0; i < paths.size(); ++i) {
    const qint64 bytes = i < pathSizes.size() ? pathSizes[i] : 0;
    if (atOrBelowAny(paths[i], folders)) {
      kept.size -= bytes;
    } else {
      kept.paths << paths[i];
      kept.pathSizes << bytes;
    }
  }
  if (kept.paths.isEmpty()) kept.size = 0;
  return kept;
}

QString browserDataTypeName(BrowserDataType type) {
  static const char* const kNames[] = {"cache",    "cookies",      "history",
                                       "sessions", "localStorage", "serviceWorkers"};
  return QString::fromLatin1(kNames[static_cast<std::size_t>(type)]);
}

QSet<BrowserKind> runningBrowsers(const QStringList& names) {
  QSet<QString> normal;
  for (const QString& name : names) normal.insert(normalisedProcessName(name));
  QSet<BrowserKind> running;
  for (BrowserKind browser : kBrowsers) {
    for (const QString& process : browserProcessNames(browser)) {
      if (normal.contains(process)) running.insert(browser);
    }
  }
  return running;
}

QSet<QString> defaultBrowserSelection(const BrowserScanResult& data) {
  QSet<QString> keys;
  for (const auto& [browser, items] : data) {
    for (const BrowserDataItem& item : items) {
      if (item.type == BrowserDataType::cache || item.type == BrowserDataType::serviceWorkers) {
        keys.insert(item.key());
      }
    }
  }
  return keys;
}

QSet<BrowserKind> browsersWithDataIn(const BrowserScanResult& data, const QStringList& folders) {
  QSet<BrowserKind> found;
  for (const auto& [browser, items] : data) {
    for (const BrowserDataItem& item : items) {
      if (item.outside(folders).paths.size() < item.paths.size()) found.insert(browser);
    }
  }
  return found;
}

}  // namespace zt::app::cleaner
