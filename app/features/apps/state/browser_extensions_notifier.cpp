#include "features/apps/state/browser_extensions_notifier.h"

#include <QPointer>
#include <algorithm>

#include "core/log/error_text.h"

namespace zt::app::apps {

QList<BrowserKind> BrowserExtensionsState::detectedBrowsers() const {
  QList<BrowserKind> browsers;
  for (const BrowserExtension& extension : extensions) {
    if (!browsers.contains(extension.browser)) browsers.append(extension.browser);
  }
  std::sort(browsers.begin(), browsers.end());
  return browsers;
}

int BrowserExtensionsState::countOf(BrowserKind browser) const {
  return static_cast<int>(
      std::count_if(extensions.cbegin(), extensions.cend(),
                    [browser](const BrowserExtension& e) { return e.browser == browser; }));
}

QList<BrowserExtension> BrowserExtensionsState::filteredExtensions() const {
  const QString query = searchQuery.toLower();
  QList<BrowserExtension> shown;
  for (const BrowserExtension& extension : extensions) {
    if (filterBrowser && extension.browser != *filterBrowser) continue;
    if (!query.isEmpty() && !extension.name.toLower().contains(query) &&
        !extension.description.value_or(QString()).toLower().contains(query) &&
        !extension.id.toLower().contains(query)) {
      continue;
    }
    shown.append(extension);
  }
  return shown;
}

QList<ExtensionGroup> BrowserExtensionsState::groupedExtensions() const {
  QList<ExtensionGroup> groups;
  for (const BrowserExtension& extension : filteredExtensions()) {
    const QString title =
        browserDisplayName(extension.browser) + QStringLiteral(" · ") + extension.profile;
    auto group = std::find_if(groups.begin(), groups.end(),
                              [&](const ExtensionGroup& g) { return g.title == title; });
    if (group == groups.end()) {
      groups.append({title, {extension}});
    } else {
      group->extensions.append(extension);
    }
  }
  return groups;
}

BrowserExtensionsNotifier::BrowserExtensionsNotifier(
    std::shared_ptr<BrowserExtensionService> service, std::shared_ptr<AppsFeedback> feedback,
    QObject* parent)
    : QObject(parent), service_(std::move(service)), feedback_(std::move(feedback)) {}

QFuture<void> BrowserExtensionsNotifier::scan() { return run().future(); }

LoopTask<void> BrowserExtensionsNotifier::run() {
  QPointer<BrowserExtensionsNotifier> self(this);
  const std::shared_ptr<AppsFeedback> feedback = feedback_;
  BrowserExtensionsState loading;
  loading.isLoading = true;
  publish(std::move(loading));
  std::exception_ptr failure;
  ExtensionScan result;
  try {
    QFuture<ExtensionScan> scanned = service_->scanAll();
    result = co_await awaitFuture(scanned);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    feedback->logError(QStringLiteral("browser extension scan failed"), exceptionText(failure));
  }
  if (!self) co_return;
  BrowserExtensionsState done;
  if (failure) {
    done.error = exceptionText(failure);
  } else {
    done.extensions = std::move(result.extensions);
    done.refused = std::move(result.refused);
  }
  publish(std::move(done));
}

void BrowserExtensionsNotifier::setFilter(std::optional<BrowserKind> browser) {
  BrowserExtensionsState next = state_;
  next.filterBrowser = browser;
  publish(std::move(next));
}

void BrowserExtensionsNotifier::setSearch(const QString& text) {
  BrowserExtensionsState next = state_;
  next.searchQuery = text;
  publish(std::move(next));
}

void BrowserExtensionsNotifier::publish(BrowserExtensionsState state) {
  state_ = std::move(state);
  emit stateChanged();
}

}  // namespace zt::app::apps
