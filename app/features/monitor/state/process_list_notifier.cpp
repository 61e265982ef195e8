#include "features/monitor/state/process_list_notifier.h"

#include <utility>

#include "core/log/error_text.h"
#include "core/log/log.h"

namespace zt::app::monitor {
namespace {

const QString kLogTag = QStringLiteral("ProcessProvider");

}  // namespace

ProcessListNotifier::ProcessListNotifier(MonitorCore& core, qint64 ownPid, QObject* parent)
    : QObject(parent), core_(core), ownPid_(ownPid) {
  timer_.setInterval(kIntervalMs);
  connect(&timer_, &QTimer::timeout, this, [this] { refresh(); });
  firstListing_ = refresh();
  timer_.start();
}

ProcessListNotifier::~ProcessListNotifier() { *alive_ = false; }

void ProcessListNotifier::publish(ProcessListState state) {
  state_ = std::move(state);
  emit stateChanged();
}

QFuture<void> ProcessListNotifier::refresh() { return refreshOnce().future(); }

LoopTask<> ProcessListNotifier::refreshOnce() {
  const std::shared_ptr<bool> alive = alive_;
  try {
    const QFuture<QList<ProcessInfoData>> answer = core_.processList();
    const QList<ProcessInfoData> list = co_await awaitFuture(answer);
    if (!*alive) co_return;
    ProcessListState next = state_;
    next.processes.clear();
    next.processes.reserve(list.size());
    for (const ProcessInfoData& data : list) next.processes.append(processEntryFrom(data));
    next.error.reset();
    const bool measured = anyCpuMeasured(next.processes) || next.processes.isEmpty();
    publish(std::move(next));
    if (measured || std::exchange(measuredAgain_, true)) co_return;
    const QFuture<void> pause = pauseFor(kMeasureAgainMs);
    co_await awaitFuture(pause);
    if (!*alive) co_return;
    const QFuture<void> again = refresh();
    co_await awaitFuture(again);
  } catch (...) {
    const QString text = exceptionText(std::current_exception());
    Log::warning(QStringLiteral("Process list refresh error: ") + text, kLogTag);
    if (!*alive) co_return;
    ProcessListState next = state_;
    next.error = text;
    publish(std::move(next));
  }
}

void ProcessListNotifier::setSortField(ProcessSortField field) {
  ProcessListState next = state_;
  if (field == state_.sortField) {
    next.sortDirection = state_.sortDirection == SortDirection::descending
                             ? SortDirection::ascending
                             : SortDirection::descending;
  } else {
    next.sortField = field;
    next.sortDirection = SortDirection::descending;
  }
  publish(std::move(next));
}

void ProcessListNotifier::setSearchQuery(const QString& text) {
  ProcessListState next = state_;
  next.searchQuery = text;
  publish(std::move(next));
}

void ProcessListNotifier::selectProcess(std::optional<qint64> pid) {
  ProcessListState next = state_;
  next.selectedPid = pid;
  publish(std::move(next));
}

bool ProcessListNotifier::signallable(qint64 pid, qint64 ownPid) {
  return pid > 1 && pid != ownPid && pid <= std::numeric_limits<quint32>::max();
}

QFuture<bool> ProcessListNotifier::killProcess(qint64 pid, bool force) {
  return killFlow(pid, force).future();
}

LoopTask<bool> ProcessListNotifier::killFlow(qint64 pid, bool force) {
  if (!signallable(pid, ownPid_)) co_return false;
  const std::shared_ptr<bool> alive = alive_;
  bool delivered = false;
  try {
    const QFuture<bool> answer = core_.killProcess(static_cast<quint32>(pid), force);
    delivered = co_await awaitFuture(answer);
  } catch (...) {
    Log::warning(QStringLiteral("Kill process error: ") + exceptionText(std::current_exception()),
                 kLogTag);
    co_return false;
  }
  if (!delivered || !*alive) co_return delivered;
  const QFuture<void> reread = refresh();
  co_await awaitFuture(reread);
  if (*alive && state_.selectedPid == pid) selectProcess(std::nullopt);
  co_return true;
}

}  // namespace zt::app::monitor
