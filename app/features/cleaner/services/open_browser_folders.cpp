#include "features/cleaner/services/open_browser_folders.h"

#include <algorithm>

namespace zt::app::cleaner {
namespace {

bool inFolder(const QString& path, const QString& folder) {
  QString root = folder;
  while (root.size() > 1 && root.endsWith(QLatin1Char('/'))) root.chop(1);
  return path == root || path.startsWith(root + QLatin1Char('/'));
}

// The browser whose folder holds the file, if any.
std::optional<BrowserKind> holder(const JunkFile& file, const QList<BrowserFolder>& folders) {
  for (const auto& [browser, folder] : folders) {
    if (inFolder(file.path, folder)) return browser;
  }
  return std::nullopt;
}

JunkNote leftOutNote(const QList<BrowserKind>& browsers, bool known, qint64 bytes) {
  if (!known) {
    return JunkNote{QStringLiteral("Browser folders are left out: Tarvo could not tell which "
                                   "browsers are open."),
                    QStringLiteral("browsersUnknown"),
                    {},
                    bytes};
  }
  QStringList names;
  for (BrowserKind browser : browsers) names << browserDisplayName(browser);
  const QString joined = names.join(QStringLiteral(", "));
  return JunkNote{QStringLiteral("Folders of open browsers are left out: %1. Scan again once "
                                 "they are closed.")
                      .arg(joined),
                  QStringLiteral("browsersOpen"),
                  {joined},
                  bytes};
}

}  // namespace

bool anyInBrowserFolders(const QList<JunkFile>& files, const QList<BrowserFolder>& folders) {
  return std::any_of(files.begin(), files.end(),
                     [&](const JunkFile& file) { return holder(file, folders).has_value(); });
}

void leaveOutOpenBrowsers(CategoryResult& result, const QList<BrowserFolder>& held, bool known) {
  QList<JunkFile> kept;
  QList<BrowserKind> browsers;
  qint64 leftOutBytes = 0;
  for (const JunkFile& file : result.files) {
    const std::optional<BrowserKind> browser = holder(file, held);
    if (!browser) {
      kept.append(file);
      continue;
    }
    leftOutBytes += file.size;
    if (!browsers.contains(*browser)) browsers.append(*browser);
  }
  if (browsers.isEmpty()) return;
  std::sort(browsers.begin(), browsers.end(), [](BrowserKind a, BrowserKind b) {
    return std::find(kBrowsers.begin(), kBrowsers.end(), a) <
           std::find(kBrowsers.begin(), kBrowsers.end(), b);
  });
  result.files = kept;
  result.bytes -= leftOutBytes;
  result.notes.append(leftOutNote(browsers, known, leftOutBytes));
}

}  // namespace zt::app::cleaner
