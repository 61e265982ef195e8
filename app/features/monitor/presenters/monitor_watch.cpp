#include "features/monitor/presenters/monitor_watch.h"

#include <QQuickWindow>

#include "features/monitor/presenters/monitor_scope.h"

namespace zt::app::monitor {

MonitorWatch::MonitorWatch(QQuickItem* parent) : QQuickItem(parent) {}

MonitorWatch::~MonitorWatch() { disconnect(frame_); }

void MonitorWatch::setFeed(Feed feed) {
  if (feed_ == feed) return;
  feed_ = feed;
  emit feedChanged();
  if (isComponentComplete()) acquire();
}

void MonitorWatch::componentComplete() {
  QQuickItem::componentComplete();
  acquire();
}

void MonitorWatch::acquire() {
  MonitorScope& scope = MonitorScope::shared();
  handle_.reset();
  switch (feed_) {
    case Feed::Page:
      handle_ = scope.openPage();
      awaitFirstFrame();
      break;
    case Feed::Metrics:
      handle_ = scope.watchMetrics();
      break;
    case Feed::Processes:
      handle_ = scope.watchProcesses();
      break;
  }
}

void MonitorWatch::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  if (change == ItemSceneChange && feed_ == Feed::Page && isComponentComplete()) awaitFirstFrame();
}

void MonitorWatch::awaitFirstFrame() {
  QQuickWindow* shown = window();
  if (!shown || frameAwaited_) return;
  frameAwaited_ = true;
  frame_ = connect(shown, &QQuickWindow::frameSwapped, this, [this] {
    disconnect(frame_);
    if (auto session = std::static_pointer_cast<MonitorPageSession>(handle_)) session->firstFrame();
  });
}

}  // namespace zt::app::monitor
