#pragma once

#include <QFuture>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "features/apps/models/browser_extension.h"
#include "shared/places/browser_places.h"
#include "shared/utils/loop_task.h"
#include "shared/utils/program_runner.h"

namespace zt::app::apps {

// The system would not let us read a browser's folder (a protected place without the
// access the user can grant).
class AccessRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What one browser copy's profiles gave: their extensions, and a line for each profile
// that could not be read (its extensions are left out, the other profiles' stay).
struct ExtensionsRead {
  QList<BrowserExtension> extensions;
  QStringList failures;
  bool refused = false;  // one of those failures was the system refusing access
};

// Lists the extensions of the user's browsers from their profile folders: the Chromium
// family's manifests (with their localised names), Firefox's extensions.json and Safari's
// through pluginkit. Only reads. A browser copy that fails contributes nothing, a profile
// that fails hides only itself; a browser whose folder the system refused is named in the
// answer.
class BrowserExtensionService {
 public:
  struct Places {
    QString home;  // empty when HOME is unset
    // The data folders of a browser's copies; none for a browser this system does not have.
    std::function<QStringList(BrowserKind)> dataFolders;
    static Places forPlatform(const UserFolders& folders, TarvoPlatform platform);
  };
  using Warn = std::function<void(const QString&)>;

  BrowserExtensionService(std::shared_ptr<ProgramRunner> runner, Places places, Warn warn);
  virtual ~BrowserExtensionService() = default;

  virtual QFuture<ExtensionScan> scanAll();

 private:
  LoopTask<ExtensionScan> gather();
  LoopTask<ExtensionsRead> scanSafari();
  LoopTask<QString> safariName(QString path, QString id);

  std::shared_ptr<ProgramRunner> runner_;
  Places places_;
  Warn warn_;
};

// The file-system parts, callable off the event loop; each throws AccessRefused when the
// system refused the data folder itself and std::runtime_error for other failures there.
// Firefox's profiles are those profiles.ini names, by their names, else every folder.
ExtensionsRead scanChromium(BrowserKind browser, const QString& root);
ExtensionsRead scanFirefox(const QString& root);
// A manifest text "__MSG_name__" looked up in the extension's _locales.
std::optional<QString> resolveChromiumMessage(const QString& versionFolder, const QString& key,
                                              const std::optional<QString>& defaultLocale);
// The Safari extension's name from its identifier: parts from the third on, words raised.
QString safariNameFromId(const QString& id);

}  // namespace zt::app::apps
