#include "features/cleaner/models/browser_data.h"

namespace zt::app::cleaner {
namespace {

QString normalisedProcessName(const QString& name) {
  QString normal = name.trimmed().toLower();
  if (normal.endsWith(QStringLiteral(".exe"))) normal.chop(4);
  return normal;
}

}  // namespace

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

}  // namespace zt::app::cleaner
