#pragma once

#include <QtQml/qqmlregistration.h>

#include <QMetaObject>
#include <QQuickItem>
#include <memory>

namespace zt::app::monitor {

// What a monitor view watches while it exists: the open page, the live metrics or the
// process list. The watched notifier runs from the element's completion to its
// destruction; the page's first reading waits for the first frame drawn.
class MonitorWatch : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Feed feed READ feed WRITE setFeed NOTIFY feedChanged)

 public:
  enum class Feed { Page, Metrics, Processes };
  Q_ENUM(Feed)

  explicit MonitorWatch(QQuickItem* parent = nullptr);
  ~MonitorWatch() override;

  Feed feed() const { return feed_; }
  void setFeed(Feed feed);

 signals:
  void feedChanged();

 protected:
  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  void acquire();
  void awaitFirstFrame();

  Feed feed_ = Feed::Page;
  std::shared_ptr<void> handle_;
  QMetaObject::Connection frame_;
  bool frameAwaited_ = false;
};

}  // namespace zt::app::monitor
