#pragma once

#include <QFuture>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "features/apps/models/browser_extension.h"
#include "shared/utils/loop_task.h"
#include "shared/utils/program_runner.h"

namespace zt::app::apps {

// The system would not let us read a browser's folder (a protected place without the
// access the user can grant).
class AccessRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Lists the extensions of the user's browsers from their profile folders: the Chromium
// family's manifests (with their localised names), Firefox's extensions.json and Safari's
// through pluginkit. Only reads. A browser that fails contributes nothing; one whose folder
// the system refused is named in the answer.
class BrowserExtensionService {
 public:
  struct Places {
    QString home;  // empty when HOME is unset
    // A browser's data folder; empty for a browser this system does not have.
    std::function<QString(BrowserKind)> dataFolder;
    static Places forPlatform(const QString& home, bool macOS);
  };
  using Warn = std::function<void(const QString&)>;

  BrowserExtensionService(std::shared_ptr<ProgramRunner> runner, Places places, Warn warn);
  virtual ~BrowserExtensionService() = default;

  virtual QFuture<ExtensionScan> scanAll();

 private:
  LoopTask<ExtensionScan> gather();
  LoopTask<QList<BrowserExtension>> scanSafari();
  LoopTask<QString> safariName(QString path, QString id);

  std::shared_ptr<ProgramRunner> runner_;
  Places places_;
  Warn warn_;
};

// The file-system parts, callable off the event loop; each throws AccessRefused for a
// folder the system refused and std::runtime_error for other listing failures.
QList<BrowserExtension> scanChromium(BrowserKind browser, const QString& root);
QList<BrowserExtension> scanFirefox(const QString& root);
// A manifest text "__MSG_name__" looked up in the extension's _locales.
std::optional<QString> resolveChromiumMessage(const QString& versionFolder, const QString& key,
                                              const std::optional<QString>& defaultLocale);
// The Safari extension's name from its identifier: parts from the third on, words raised.
QString safariNameFromId(const QString& id);

}  // namespace zt::app::apps
