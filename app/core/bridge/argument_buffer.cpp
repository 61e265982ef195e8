#include "core/bridge/argument_buffer.h"

#include "core/bridge/bridge_errors.h"

namespace zt::app {

ArgumentBlock ArgumentBuffer::handOver() {
  if (handedOver_) {
    throw BridgeStateError(QStringLiteral("An argument buffer was handed to the core twice"));
  }
  handedOver_ = true;
  const qint32 capacity = writer_.capacity();
  const qint32 length = writer_.size();
  return {writer_.take(), capacity, length};
}

}  // namespace zt::app
