#include "bridge/progress_sink.h"

#include "bridge/posting.h"

namespace zt::bridge {

std::shared_ptr<ProgressSink> ProgressSink::open(std::int64_t port) {
  return std::shared_ptr<ProgressSink>(new ProgressSink(port));
}

ProgressSink::~ProgressSink() {
  WireWriter close;
  close.put_u8(kReplyCloseStream);
  post_reply(port_, std::move(close));
}

bool ProgressSink::send(WireWriter&& item) const {
  return post_stream_item(port_, std::move(item));
}

}  // namespace zt::bridge
