// libFuzzer entry for the decoding of a call's arguments: every argument buffer comes from
// the client, so for every operation no buffer may read outside its bounds, reserve memory
// for elements it does not hold, or fail in any way other than a WireError (which the
// dispatch answers with a panic reply). The first byte picks the operation; the rest is the
// buffer, its capacity and data length both its size.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "zelmor_tarvo_core.h"
#include "zt_bridge/core_arguments.h"

// The finalizer that posting names belongs to the endpoint, which this target leaves out.
// Decoding posts nothing, so it is never called here.
void core_free_posted_buffer(void* owner) { std::free(owner); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t operation = data[0] % zt::bridge::kOperationCount;
  zt::bridge::WireReader in(data + 1, size - 1, size - 1);
  try {
    zt::bridge::kArgumentChecks[operation](in);
  } catch (const zt::bridge::WireError&) {
  }
  return 0;
}
