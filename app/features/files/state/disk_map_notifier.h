#pragma once

#include <QFuture>
#include <QObject>
#include <memory>
#include <optional>

#include "features/files/services/files_core.h"
#include "features/files/state/disk_map_state.h"
#include "shared/utils/loop_task.h"

namespace zt::app::files {

// The disk map: scans one folder's disk usage, keeps the tree and the folders opened in
// it, and moves cells to the Trash, shrinking every folder above a moved cell. Lives as
// long as the disk map tab.
class DiskMapNotifier : public QObject {
  Q_OBJECT
 public:
  DiskMapNotifier(FilesCore& core, QString homePath, QObject* parent = nullptr);
  ~DiskMapNotifier() override;

  const DiskMapState& state() const { return state_; }

  void setPath(const QString& path);
  // Scans the state's path; nothing while a scan runs.
  QFuture<void> scan();
  // Stops waiting for the running scan: the tab returns to what it showed before and the
  // walk's answer, when it comes, is dropped.
  void stop();
  void drillInto(const DiskNodeData& node);
  void drillUp();
  void drillToLevel(int index);
  void drillToRoot();
  // Takes the node out of the tree; the bytes of a file it held that has another name in the
  // tree count where that name lies.
  void removeNode(const QString& path);
  // "bucket", "scanRoot", "trash" (a Trash or what it holds), the core's refusal code, or
  // nothing when the node may move.
  std::optional<QString> trashRefusal(const DiskNodeData& node) const;
  // Moves the node to the Trash; yields the reason it was not moved, nothing on success.
  QFuture<std::optional<QString>> moveToTrash(const DiskNodeData& node);

 signals:
  void stateChanged();

 private:
  LoopTask<> scanFlow(QString path, quint64 generation);
  LoopTask<std::optional<QString>> moveFlow(DiskNodeData node);
  void publish(DiskMapState state);

  FilesCore& core_;
  DiskMapState state_;
  DiskMapStatus beforeScan_ = DiskMapStatus::idle;
  quint64 scanGeneration_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zt::app::files
