#pragma once

// Scan tokens: numbered handles of cancellable operations. 0 means "not cancellable": it
// is never issued and never reported as cancelled.

#include <cstddef>
#include <cstdint>
#include <list>
#include <mutex>
#include <unordered_map>

namespace zt::bridge {

// Issues 1, 2, 3, ...; after the largest u64 it starts again at 1.
class TokenCounter {
 public:
  explicit TokenCounter(std::uint64_t first = 1) : next_(first) {}
  std::uint64_t next();

 private:
  std::mutex lock_;
  std::uint64_t next_;
};

// The tokens the user has cancelled. Above kLimit tokens the older half (in the order
// of cancellation) is dropped, so the newest cancellations, above all the one just made,
// always stay.
class CancelledTokens {
 public:
  static constexpr std::size_t kLimit = 4096;

  void cancel(std::uint64_t token);
  bool is_cancelled(std::uint64_t token);
  void forget(std::uint64_t token);
  std::size_t size();

 private:
  std::mutex lock_;
  std::list<std::uint64_t> order_;  // oldest first
  std::unordered_map<std::uint64_t, std::list<std::uint64_t>::iterator> members_;
};

// The process-wide registry behind new_scan_token, cancel_scan and is_scan_cancelled.
std::uint64_t next_scan_token();
void cancel_scan_token(std::uint64_t token);
bool scan_token_is_cancelled(std::uint64_t token);
void forget_scan_token(std::uint64_t token);

}  // namespace zt::bridge
