#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>

#include "operations/blocking_operation.h"

namespace zt::operations {

// The progress state that a streaming operation's body shares with its blocking work: the
// progress sink, the entry counter (the two scans) and the call's scan token.
template <class Sink>
struct StreamingState {
  std::shared_ptr<Sink> sink;
  std::shared_ptr<std::atomic<std::uint64_t>> entries;
  std::uint64_t cancelToken = 0;

  std::uint64_t entries_read() const { return entries ? entries->load() : 0; }
};

// The state of one call; the entry counter (starting at 0) only for the two scans.
template <class Sink>
StreamingState<Sink> make_streaming_state(std::shared_ptr<Sink> sink, std::uint64_t cancelToken,
                                          bool countsEntries) {
  return StreamingState<Sink>{
      std::move(sink), countsEntries ? std::make_shared<std::atomic<std::uint64_t>>(0) : nullptr,
      cancelToken};
}

// The body of a streaming operation:
// 1. runs `work(state)` on the blocking pool (its copy of the state is released when it
//    returns), with `fallback` in place of a lost result;
// 2. forgets the scan token (`forgetToken(token)`), also after a failure;
// 3. builds the final record `finalRecord(result, entriesRead)` and sends it with
//    `emit(sink, record)`, ignoring a failed send;
// 4. releases the body's hold on the sink and the counter, which closes the stream.
// The caller then posts its success reply without value.
template <class Sink, class Work, class Fallback, class FinalRecord, class ForgetToken, class Emit>
void run_streaming_operation(StreamingState<Sink> state, Work work, Fallback fallback,
                             FinalRecord finalRecord, ForgetToken forgetToken, Emit emit) {
  auto result = run_blocking_operation(
      [shared = state, work = std::move(work)]() mutable {
        auto held = std::move(shared);
        return work(std::move(held));
      },
      std::move(fallback));
  forgetToken(state.cancelToken);
  auto record = finalRecord(std::move(result), state.entries_read());
  static_cast<void>(emit(*state.sink, std::move(record)));
  state.entries.reset();
  state.sink.reset();
}

}  // namespace zt::operations
