#pragma once

#include <cstdint>
#include <memory>

#include "bridge/wire.h"

namespace zt::bridge {

// The core's end of one progress stream. Everyone who sends to the stream holds a
// shared_ptr to it; when the last one lets go, the close-stream message is posted.
class ProgressSink {
 public:
  static std::shared_ptr<ProgressSink> open(std::int64_t port);

  ProgressSink(const ProgressSink&) = delete;
  ProgressSink& operator=(const ProgressSink&) = delete;
  ~ProgressSink();

  std::int64_t port() const { return port_; }

  // Posts one encoded item; false when the client dropped it.
  bool send(WireWriter&& item) const;

 private:
  explicit ProgressSink(std::int64_t port) : port_(port) {}

  std::int64_t port_;
};

}  // namespace zt::bridge
