#pragma once

#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "bridge/executor.h"

// The shape of an asynchronous operation body (a handler of zt_bridge/operation_handlers.h):
//   1. apply the operation's argument rules; a rejected argument returns the rejection value
//      at once, without starting work;
//   2. read the clock (ElapsedTimer) when the result carries a duration;
//   3. move the arguments into the work and wait for it:
//        auto found = run_blocking_operation([root = std::move(root)] { return engine(root); },
//                                            fallbackValue);
//   4. convert the engine's result into the bridge record and return it; the dispatch
//      encodes and posts it. Streaming bodies use run_progress_stream (progress_stream.h).
namespace zt::operations {

// The failure text of an operation whose work was lost (it threw, or could not be started).
inline constexpr char kTaskPanicked[] = "Task panicked";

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
        .spawn_blocking([shared] { return (*shared)(); })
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

}  // namespace zt::operations
