#pragma once

// Posting of asynchronous replies and stream items to the client's ports. The bytes are
// handed over without a copy; the client's runtime frees them through
// core_free_posted_buffer when it drops the message.

#include <cstdint>

#include "bridge/wire.h"
#include "zelmor_tarvo_core.h"

namespace zt::bridge {

// Posts a reply (or a close-stream message); a message the client does not accept is
// freed and a warning line says that it was not delivered.
bool post_reply(std::int64_t port, WireWriter&& message);

// Posts a stream item; a message the client does not accept is freed without a line.
bool post_stream_item(std::int64_t port, WireWriter&& message);

// A reply of action 3 carrying the failure report.
WireWriter panic_reply(const std::string& report);

void store_post_function(zt_post_fn post);

// One more registration of the shutdown callback; the callback gives it back, and the
// last one replaces the posting function by one that discards every message.
zt_shutdown_fn register_shutdown_callback();

}  // namespace zt::bridge
