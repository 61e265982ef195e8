#include "features/cleaner/state/browser_clean_notifier.h"

#include <algorithm>
#include <limits>

#include "core/log/error_text.h"
#include "core/log/log.h"

namespace zt::app::cleaner {
namespace {

const QString kTag = QStringLiteral("Browsers");

const QList<BrowserDataItem>* itemsOf(const BrowserCleanState& state, BrowserKind browser) {
  if (!state.data) return nullptr;
  for (const auto& [kind, items] : *state.data) {
    if (kind == browser) return &items;
  }
  return nullptr;
}

qint64 saturated(quint64 value) {
  return value > quint64(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max()
                                                             : qint64(value);
}

// The state with the outcome of the last clean forgotten.
BrowserCleanState withoutOutcome(BrowserCleanState state) {
  state.cleanedCount = 0;
  state.cleanedBytes = 0;
  state.refusedBrowsers.clear();
  state.failedCount = 0;
  state.processCheckFailed = false;
  return state;
}

}  // namespace

BrowserCleanNotifier::BrowserCleanNotifier(Services services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {}

BrowserCleanNotifier::~BrowserCleanNotifier() { *alive_ = false; }

void BrowserCleanNotifier::publish(BrowserCleanState state) {
  state_ = std::move(state);
  emit stateChanged();
}

void BrowserCleanNotifier::scan() {
  if (state_.isScanning) return;
  publish(withoutOutcome(state_));
  rescan();
}

LoopTask<std::pair<QStringList, QString>> BrowserCleanNotifier::processNames() {
  try {
    QFuture<QStringList> pending = services_.processNames();
    QStringList names = co_await awaitFuture(pending);
    if (names.isEmpty()) co_return {QStringList(), QStringLiteral("empty process list")};
    co_return {names, QString()};
  } catch (...) {
    co_return {QStringList(), exceptionText(std::current_exception())};
  }
}

LoopTask<> BrowserCleanNotifier::rescan() {
  if (state_.isScanning) co_return;
  const std::shared_ptr<bool> alive = alive_;
  BrowserCleanState scanning = state_;
  scanning.isScanning = true;
  publish(scanning);
  BrowserScanResult data;
  try {
    QFuture<BrowserScanResult> pending = services_.scanData();
    data = co_await awaitFuture(pending);
  } catch (...) {
    if (!*alive) co_return;
    BrowserCleanState failed = state_;
    failed.isScanning = false;
    publish(failed);
    co_return;
  }
  if (!*alive) co_return;
  auto names = processNames();
  QFuture<std::pair<QStringList, QString>> namesFuture = names.future();
  const std::pair<QStringList, QString> running = co_await awaitFuture(namesFuture);
  if (!*alive) co_return;
  BrowserCleanState next = state_;
  next.isScanning = false;
  next.runningByProcess = runningBrowsers(running.first);
  next.foldersInUse = services_.foldersInUse();
  next.openBrowsers = next.runningByProcess | browsersWithDataIn(data, next.foldersInUse);
  next.selectedItems = defaultBrowserSelection(data);
  next.data = std::move(data);
  publish(next);
}

QFuture<void> BrowserCleanNotifier::refreshInUse() {
  if (!state_.data || state_.isScanning || state_.isCleaning) {
    return readyFuture<bool>(false).then([](bool) {});
  }
  return readInUse().future();
}

LoopTask<> BrowserCleanNotifier::readInUse() {
  const std::shared_ptr<bool> alive = alive_;
  auto names = processNames();
  QFuture<std::pair<QStringList, QString>> namesFuture = names.future();
  const std::pair<QStringList, QString> running = co_await awaitFuture(namesFuture);
  if (!*alive || running.first.isEmpty() || !state_.data) co_return;
  BrowserCleanState next = state_;
  next.runningByProcess = runningBrowsers(running.first);
  next.foldersInUse = services_.foldersInUse();
  next.openBrowsers = next.runningByProcess | browsersWithDataIn(*next.data, next.foldersInUse);
  publish(next);
}

void BrowserCleanNotifier::toggleItem(const QString& key) {
  BrowserCleanState next = state_;
  if (!next.selectedItems.remove(key)) next.selectedItems.insert(key);
  publish(next);
}

void BrowserCleanNotifier::toggleAllForBrowser(BrowserKind browser) {
  const QList<BrowserDataItem>* items = itemsOf(state_, browser);
  if (!items) return;
  BrowserCleanState next = state_;
  const bool all = std::all_of(items->begin(), items->end(), [&](const BrowserDataItem& item) {
    return next.selectedItems.contains(item.key());
  });
  for (const BrowserDataItem& item : *items) {
    if (all) {
      next.selectedItems.remove(item.key());
    } else {
      next.selectedItems.insert(item.key());
    }
  }
  publish(next);
}

void BrowserCleanNotifier::selectAll() {
  if (!state_.data) return;
  BrowserCleanState next = state_;
  for (const auto& [browser, items] : *state_.data) {
    for (const BrowserDataItem& item : items) next.selectedItems.insert(item.key());
  }
  publish(next);
}

void BrowserCleanNotifier::deselectAll() {
  BrowserCleanState next = state_;
  next.selectedItems.clear();
  publish(next);
}

QFuture<void> BrowserCleanNotifier::cleanSelected() {
  if (state_.isCleaning || !state_.data || state_.selectedItems.isEmpty()) {
    return readyFuture<bool>(false).then([](bool) {});
  }
  return cleanFlow().future();
}

LoopTask<> BrowserCleanNotifier::cleanFlow() {
  const std::shared_ptr<bool> alive = alive_;
  BrowserCleanState cleaning = withoutOutcome(state_);
  cleaning.isCleaning = true;
  publish(cleaning);

  QList<BrowserDataItem> selected;
  for (const auto& [browser, items] : *state_.data) {
    for (const BrowserDataItem& item : items) {
      if (state_.selectedItems.contains(item.key())) selected << item;
    }
  }

  auto names = processNames();
  QFuture<std::pair<QStringList, QString>> namesFuture = names.future();
  const std::pair<QStringList, QString> listed = co_await awaitFuture(namesFuture);
  if (!*alive) co_return;
  const QStringList& processes = listed.first;
  if (processes.isEmpty()) {
    Log::warning(QStringLiteral("Browser clean refused: running browsers unknown (") +
                     listed.second + QLatin1Char(')'),
                 kTag);
    BrowserCleanState refused = state_;
    refused.isCleaning = false;
    refused.processCheckFailed = true;
    publish(refused);
    co_return;
  }
  const QSet<BrowserKind> running = runningBrowsers(processes);
  const QStringList inUse = services_.foldersInUse();
  const bool toTrash = services_.deleteToTrash ? services_.deleteToTrash() : true;

  QList<BrowserKind> refused;
  int cleaned = 0;
  int failed = 0;
  qint64 freed = 0;
  for (const BrowserDataItem& item : selected) {
    // A running browser keeps all its data; a held profile lock keeps that profile's.
    const BrowserDataItem left =
        running.contains(item.browser) ? BrowserDataItem() : item.outside(inUse);
    if (left.paths.size() < item.paths.size() && !refused.contains(item.browser)) {
      refused << item.browser;
    }
    if (left.paths.isEmpty()) continue;
    try {
      const QStringList paths = services_.cleanPaths(left.paths);
      if (paths.isEmpty()) continue;
      CleanRequest request;
      request.paths = paths;
      request.toTrash = toTrash;
      request.source = kTag;
      request.action = QStringLiteral("Browser clean (") + item.key() + QLatin1Char(')');
      QFuture<CleanResultData> pending = services_.cleanFiles(std::move(request));
      const CleanResultData result = co_await awaitFuture(pending);
      if (!*alive) co_return;
      freed += saturated(result.freedBytes());
      if (result.failedCount() >= 1) {
        ++failed;
      } else if (result.removedCount() > 0) {
        ++cleaned;
      }
    } catch (...) {
      if (!*alive) co_return;
      Log::warning(QStringLiteral("Browser clean failed for ") + item.key() + QStringLiteral(": ") +
                       exceptionText(std::current_exception()),
                   kTag);
      ++failed;
    }
  }
  for (BrowserKind browser : refused) {
    Log::info(QStringLiteral("Browser clean skipped ") + browserDisplayName(browser) +
                  QStringLiteral(": it is running"),
              kTag);
  }
  BrowserCleanState done = state_;
  done.isCleaning = false;
  done.cleanedCount = cleaned;
  done.cleanedBytes = freed;
  done.refusedBrowsers = refused;
  done.failedCount = failed;
  done.selectedItems.clear();
  publish(done);
  auto again = rescan();
  QFuture<void> rescanned = again.future();
  co_await awaitFuture(rescanned);
}

}  // namespace zt::app::cleaner
