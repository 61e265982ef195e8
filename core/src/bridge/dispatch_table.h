#pragma once

// The generated glue of every operation, indexed like kOperations: a synchronous
// operation decodes, runs and answers at once; an asynchronous one decodes on the
// caller's thread and returns the task that runs its handler and posts the reply.

#include <cstdint>
#include <functional>

#include "bridge/wire.h"
#include "zt_bridge/core_operations.h"

namespace zt::bridge {

using AsyncTask = std::function<void()>;

struct OperationGlue {
  WireWriter (*runSync)(WireReader& in);                         // sync operations
  AsyncTask (*prepareAsync)(WireReader& in, std::int64_t port);  // async and stream
};

extern const OperationGlue kOperationGlue[kOperationCount];

}  // namespace zt::bridge
