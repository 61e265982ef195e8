#include "bridge/failure_report.h"

#include <atomic>
#include <memory>
#include <mutex>

#include "bridge/refused_call.h"
#include "platform/stack_trace.h"

namespace zt::bridge {
namespace {

constexpr const char* kNoMessage = "the core failed without a message";

struct FailureHook {
  std::shared_ptr<const FailureHook> previous;

  void run(std::string& trace) const {
    if (trace.empty() && failure_traces_wanted()) trace = platform::capture_stack_trace();
    if (previous) previous->run(trace);
  }
};

std::atomic<bool> tracesWanted{false};

struct HookState {
  std::mutex lock;
  std::shared_ptr<const FailureHook> installed;
  std::size_t count = 0;
};
// Kept until the process ends: failures may still be reported while statics go away.
HookState& hooks() {
  static HookState* instance = new HookState();
  return *instance;
}

std::string message_of(std::exception_ptr failure) {
  try {
    if (failure) std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    if (error.what() != nullptr && *error.what() != '\0') return error.what();
  } catch (...) {
  }
  return kNoMessage;
}

bool is_refused_call(std::exception_ptr failure) {
  try {
    if (failure) std::rethrow_exception(failure);
  } catch (const RefusedCall&) {
    return true;
  } catch (...) {
  }
  return false;
}

}  // namespace

void set_failure_traces_wanted(bool wanted) { tracesWanted.store(wanted); }
bool failure_traces_wanted() { return tracesWanted.load(); }

void install_failure_hook() {
  std::lock_guard lock(hooks().lock);
  hooks().installed = std::make_shared<const FailureHook>(FailureHook{hooks().installed});
  ++hooks().count;
}

std::size_t failure_hook_count() {
  std::lock_guard lock(hooks().lock);
  return hooks().count;
}

std::string failure_report(std::exception_ptr failure) {
  if (is_refused_call(failure)) return message_of(failure);
  std::shared_ptr<const FailureHook> hook;
  {
    std::lock_guard lock(hooks().lock);
    hook = hooks().installed;
  }
  std::string trace;
  if (hook) hook->run(trace);
  return message_of(failure) + trace;
}

}  // namespace zt::bridge
