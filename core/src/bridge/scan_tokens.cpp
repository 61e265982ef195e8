#include "bridge/scan_tokens.h"

#include <limits>

#include "zt_bridge/operation_handlers.h"

namespace zt::bridge {

std::uint64_t TokenCounter::next() {
  std::lock_guard lock(lock_);
  const std::uint64_t token = next_;
  next_ = token == std::numeric_limits<std::uint64_t>::max() ? 1 : token + 1;
  return token;
}

void CancelledTokens::cancel(std::uint64_t token) {
  std::lock_guard lock(lock_);
  if (auto found = members_.find(token); found != members_.end()) {
    order_.splice(order_.end(), order_, found->second);  // cancelled again: newest now
    return;
  }
  order_.push_back(token);
  members_.emplace(token, std::prev(order_.end()));
  if (order_.size() > kLimit) {
    for (std::size_t drop = order_.size() / 2; drop > 0; --drop) {
      members_.erase(order_.front());
      order_.pop_front();
    }
  }
}

bool CancelledTokens::is_cancelled(std::uint64_t token) {
  if (token == 0) return false;
  std::lock_guard lock(lock_);
  return members_.count(token) != 0;
}

void CancelledTokens::forget(std::uint64_t token) {
  if (token == 0) return;
  std::lock_guard lock(lock_);
  if (auto found = members_.find(token); found != members_.end()) {
    order_.erase(found->second);
    members_.erase(found);
  }
}

std::size_t CancelledTokens::size() {
  std::lock_guard lock(lock_);
  return order_.size();
}

namespace {
TokenCounter& counter() {
  static TokenCounter* instance = new TokenCounter();
  return *instance;
}
CancelledTokens& cancelled() {
  static CancelledTokens* instance = new CancelledTokens();
  return *instance;
}
}  // namespace

std::uint64_t next_scan_token() { return counter().next(); }
void cancel_scan_token(std::uint64_t token) { cancelled().cancel(token); }
bool scan_token_is_cancelled(std::uint64_t token) { return cancelled().is_cancelled(token); }
void forget_scan_token(std::uint64_t token) { cancelled().forget(token); }

}  // namespace zt::bridge

namespace zt::operations {

std::uint64_t new_scan_token() { return bridge::next_scan_token(); }
void cancel_scan(std::uint64_t token) { bridge::cancel_scan_token(token); }
bool is_scan_cancelled(std::uint64_t token) { return bridge::scan_token_is_cancelled(token); }

}  // namespace zt::operations
