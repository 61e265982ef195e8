#pragma once

#include <QFuture>
#include <QObject>
#include <functional>
#include <memory>

#include "core/native/native_channels.h"
#include "features/files/state/disk_utility_state.h"
#include "shared/utils/loop_task.h"

namespace zt::app::files {

// The disk utility: the host's disks and volumes, the selected volume, mount, unmount,
// eject and the free-space wipe. Every host answer is logged under "DiskUtility"; a
// failure is kept for the tab. Lives for the whole run.
class DiskUtilityNotifier : public QObject {
  Q_OBJECT
 public:
  explicit DiskUtilityNotifier(native::DiskUtilityChannel channel, QObject* parent = nullptr);
  ~DiskUtilityNotifier() override;

  const DiskUtilityState& state() const { return state_; }

  QFuture<void> loadDisks();
  void selectVolume(const Volume& volume);
  QFuture<void> mountVolume(const QString& deviceNode);
  QFuture<void> unmountVolume(const QString& deviceNode);
  // Ejects the disk of the selected volume; a success clears the selection.
  QFuture<void> ejectDisk(const QString& deviceNode);
  // Nothing while a wipe runs.
  QFuture<void> wipeFreeSpace(const QString& mountPoint, WipeLevel level);
  void resetWipe();
  void clearError();

 signals:
  void stateChanged();

 private:
  using HostCall = std::function<QFuture<QVariantMap>()>;
  LoopTask<> loadFlow();
  LoopTask<> actionFlow(QString label, HostCall call, bool clearsSelection);
  LoopTask<> wipeFlow(QString mountPoint, WipeLevel level);
  void publish(DiskUtilityState state);

  native::DiskUtilityChannel channel_;
  DiskUtilityState state_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zt::app::files
