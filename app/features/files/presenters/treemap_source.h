#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "zt_bridge/app_records.h"

namespace zt::app::files {

// The node the treemap draws and how it names a cell; the map repaints when it changes.
class TreemapSource : public QObject {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  using CellLabel = std::function<QString(const DiskNodeData& node)>;
  using QObject::QObject;

  const std::optional<DiskNodeData>& node() const { return node_; }
  QString cellLabel(const DiskNodeData& node) const {
    return cellLabel_ ? cellLabel_(node) : QString();
  }
  // Publishes only a node that differs from the one shown (record equality).
  void setNode(const std::optional<DiskNodeData>& node, CellLabel cellLabel);

 signals:
  void changed();

 private:
  std::optional<DiskNodeData> node_;
  CellLabel cellLabel_;
};

}  // namespace zt::app::files
