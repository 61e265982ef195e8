#pragma once

#include <QFuture>
#include <QList>
#include <QObject>
#include <memory>
#include <optional>

#include "features/apps/services/apps_feedback.h"
#include "features/apps/services/browser_extension_service.h"
#include "shared/utils/loop_task.h"

namespace zt::app::apps {

// The extensions of one browser profile, titled "Chrome · Work".
struct ExtensionGroup {
  QString title;
  QList<BrowserExtension> extensions;
};

struct BrowserExtensionsState {
  QList<BrowserExtension> extensions;
  bool isLoading = false;
  std::optional<BrowserKind> filterBrowser;
  QString searchQuery;  // as typed
  std::optional<QString> error;
  QList<BrowserKind> refused;

  QList<BrowserKind> detectedBrowsers() const;
  int countOf(BrowserKind browser) const;
  QList<BrowserExtension> filteredExtensions() const;
  QList<ExtensionGroup> groupedExtensions() const;
};

// The browser extensions for the whole run; every scan clears the filter and the search.
class BrowserExtensionsNotifier : public QObject {
  Q_OBJECT
 public:
  BrowserExtensionsNotifier(std::shared_ptr<BrowserExtensionService> service,
                            std::shared_ptr<AppsFeedback> feedback, QObject* parent = nullptr);

  const BrowserExtensionsState& state() const { return state_; }

  QFuture<void> scan();
  void setFilter(std::optional<BrowserKind> browser);
  void setSearch(const QString& text);

 signals:
  void stateChanged();

 private:
  LoopTask<void> run();
  void publish(BrowserExtensionsState state);

  std::shared_ptr<BrowserExtensionService> service_;
  std::shared_ptr<AppsFeedback> feedback_;
  BrowserExtensionsState state_;
};

}  // namespace zt::app::apps
