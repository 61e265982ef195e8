#pragma once

#include <exception>
#include <future>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "operations/blocking_pool.h"

namespace zt::ops {

// The description of a failure that escaped blocking work.
std::string join_failure_description(const std::exception_ptr& failure);

// Hands `work` to the blocking pool and waits for it. When the work fails (throws, or cannot
// be started) `onFailure` is called with the failure's description and its value returned.
template <class Work, class OnFailure>
auto run_blocking_operation_or(Work work, OnFailure onFailure) -> std::invoke_result_t<Work&> {
  using Value = std::invoke_result_t<Work&>;
  auto promise = std::make_shared<std::promise<Value>>();
  auto joined = promise->get_future();
  try {
    auto shared = std::make_shared<Work>(std::move(work));
    blocking_pool().submit([promise, shared] {
      try {
        if constexpr (std::is_void_v<Value>) {
          (*shared)();
          promise->set_value();
        } else {
          promise->set_value((*shared)());
        }
      } catch (...) {
        promise->set_exception(std::current_exception());
      }
    });
    return joined.get();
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
