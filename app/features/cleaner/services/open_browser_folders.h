#pragma once

#include <QFuture>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

#include "features/cleaner/models/browser_data.h"
#include "features/cleaner/models/junk_records.h"
#include "shared/places/browser_places.h"

namespace zt::app::cleaner {

// What the junk scan needs to leave a running browser's folders alone, as the Browsers tab
// does: every browser's folders, and those that running browsers hold now by the Browsers
// tab's rule (none when the running browsers cannot be told: then all of them).
struct OpenBrowserGuard {
  std::function<QList<BrowserFolder>()> folders;
  std::function<QFuture<std::optional<QList<BrowserFolder>>>()> heldFolders;

  explicit operator bool() const { return folders && heldFolders; }
};

// Whether any file lies in one of the folders (the folder itself or below it).
bool anyInBrowserFolders(const QList<JunkFile>& files, const QList<BrowserFolder>& folders);

// Takes out of `result` the files that lie in one of the `held` folders and adds a note that
// names their browsers, or, when `known` is false (every browser's folders are held because
// the running ones could not be told), says so.
void leaveOutOpenBrowsers(CategoryResult& result, const QList<BrowserFolder>& held, bool known);

}  // namespace zt::app::cleaner
