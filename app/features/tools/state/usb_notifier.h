#pragma once

#include <QFuture>
#include <QObject>
#include <memory>

#include "features/tools/models/platform_kind.h"
#include "features/tools/models/usb_device.h"
#include "shared/utils/loop_task.h"
#include "shared/utils/program_runner.h"

namespace zt::app::tools {

// The attached USB (and on macOS Thunderbolt/USB4) devices as trees, with a search text.
// macOS asks the system profiler for both kinds at once; Linux reads /sys/bus/usb. A
// rescan keeps the devices shown until it ends; a scan that ends after the notifier is
// gone writes nothing.
class UsbNotifier : public QObject {
  Q_OBJECT

 public:
  UsbNotifier(std::shared_ptr<ProgramRunner> runner, TarvoPlatform platform, QString usbRoot,
              QObject* parent = nullptr);

  const UsbState& state() const { return state_; }
  QFuture<void> scan() { return run().future(); }
  void setSearchQuery(const QString& text);

 signals:
  void stateChanged();

 private:
  LoopTask<void> run();
  void publish(UsbState next);

  std::shared_ptr<ProgramRunner> runner_;
  TarvoPlatform platform_;
  QString usbRoot_;
  UsbState state_;
};

}  // namespace zt::app::tools
