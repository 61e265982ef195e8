#pragma once

#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "bridge/executor.h"

namespace zt::ops {

// The description of a failure that escaped blocking work.
std::string join_failure_description(const std::exception_ptr& failure);

// Hands `work` to the task runtime's blocking pool and waits for it (the waiting worker is
// replaced meanwhile, so other calls go on). When the work fails (throws, or cannot be
// started) `onFailure` is called with the failure's description and its value returned.
template <class Work, class OnFailure>
auto run_blocking_operation_or(Work work, OnFailure onFailure) -> std::invoke_result_t<Work&> {
  try {
    auto shared = std::make_shared<Work>(std::move(work));
    return bridge::Executor::instance()
        .runtime()
        .spawnBlocking([shared] { return (*shared)(); })
        .wait();
  } catch (...) {
    return onFailure(join_failure_description(std::current_exception()));
  }
}

// The same with a fixed fallback value in place of a lost result.
template <class Work, class Fallback>
auto run_blocking_operation(Work work, Fallback fallback) -> std::invoke_result_t<Work&> {
  return run_blocking_operation_or(std::move(work),
                                   [&fallback](const std::string&) { return std::move(fallback); });
}

}  // namespace zt::ops
