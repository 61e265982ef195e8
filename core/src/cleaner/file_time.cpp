#include "cleaner/file_time.h"

#include <limits>

namespace zt::cleaner {

FileTime file_time_now() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count();
  auto seconds = nanos / 1'000'000'000;
  auto rest = nanos % 1'000'000'000;
  if (rest < 0) {
    rest += 1'000'000'000;
    seconds -= 1;
  }
  return FileTime{seconds, rest};
}

FileTime modification_time(const struct stat& info) {
  return FileTime{static_cast<std::int64_t>(info.st_mtim.tv_sec),
                  static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
}

FileTime time_before(FileTime now, std::chrono::seconds age) {
  const auto lowest = std::numeric_limits<std::int64_t>::min();
  const auto count = age.count();
  if (count > 0 && now.seconds < lowest + count) {
    return FileTime{lowest, 0};
  }
  return FileTime{now.seconds - count, now.nanos};
}

std::uint64_t epoch_seconds(FileTime time) {
  return time.seconds < 0 ? 0 : static_cast<std::uint64_t>(time.seconds);
}

}  // namespace zt::cleaner
