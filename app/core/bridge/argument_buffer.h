#pragma once

#include "bridge_client_wire.h"
#include "core/bridge/core_lib_binding.h"

namespace zt::app {

// The arguments of one call, written straight into a block of the core's memory (8 bytes
// at first, grown as needed). Handed over once; if it never is, its block is freed.
class ArgumentBuffer {
 public:
  explicit ArgumentBuffer(const bridge::client::WireWriter::Allocator& allocator)
      : writer_(allocator, kInitialCapacity) {}

  bridge::client::WireWriter& writer() { return writer_; }

  // Gives the block to a dispatch entry; a second hand-over is a BridgeStateError.
  ArgumentBlock handOver();

 private:
  static constexpr qint32 kInitialCapacity = 8;
  bridge::client::WireWriter writer_;
  bool handedOver_ = false;
};

}  // namespace zt::app
