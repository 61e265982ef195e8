#include "features/cleaner/models/browser_data.h"

namespace zt::app::cleaner {
namespace {

struct BrowserFacts {
  const char* name;
  const char* displayName;
  std::initializer_list<const char*> processes;
};

const BrowserFacts& facts(BrowserKind browser) {
  static const BrowserFacts kFacts[] = {
      {"safari", "Safari", {"safari"}},
      {"chrome", "Chrome", {"google chrome", "chrome"}},
      {"firefox", "Firefox", {"firefox", "firefox-bin", "firefox-esr"}},
      {"brave", "Brave", {"brave browser", "brave"}},
      {"edge", "Edge", {"microsoft edge", "msedge"}},
      {"arc", "Arc", {"arc"}},
      {"opera", "Opera", {"opera"}},
      {"vivaldi", "Vivaldi", {"vivaldi", "vivaldi-bin"}},
  };
  return kFacts[static_cast<std::size_t>(browser)];
}

QString normalisedProcessName(const QString& name) {
  QString normal = name.trimmed().toLower();
  if (normal.endsWith(QStringLiteral(".exe"))) normal.chop(4);
  return normal;
}

}  // namespace

QString browserName(BrowserKind browser) { return QString::fromLatin1(facts(browser).name); }

QString browserDisplayName(BrowserKind browser) {
  return QString::fromLatin1(facts(browser).displayName);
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
    for (const char* process : facts(browser).processes) {
      if (normal.contains(QString::fromLatin1(process))) running.insert(browser);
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
