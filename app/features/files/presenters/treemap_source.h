#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "zt_bridge/app_records.h"

namespace zt::app::files {

// The node the treemap draws and how it words a bucket; the map repaints when it changes.
class TreemapSource : public QObject {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  using BucketLabel = std::function<QString(quint64 count)>;
  using QObject::QObject;

  const std::optional<DiskNodeData>& node() const { return node_; }
  QString bucketLabel(quint64 count) const {
    return bucketLabel_ ? bucketLabel_(count) : QString();
  }
  // Publishes only a node that differs from the one shown (record equality).
  void setNode(const std::optional<DiskNodeData>& node, BucketLabel bucketLabel);

 signals:
  void changed();

 private:
  std::optional<DiskNodeData> node_;
  BucketLabel bucketLabel_;
};

}  // namespace zt::app::files
