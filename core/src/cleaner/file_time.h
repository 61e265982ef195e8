#pragma once

#include <sys/stat.h>

#include <chrono>
#include <compare>
#include <cstdint>

namespace zt::cleaner {

// A wall-clock instant as seconds and nanoseconds since 1970-01-01 UTC; may lie before it.
struct FileTime {
  std::int64_t seconds = 0;
  std::int64_t nanos = 0;  // 0..999,999,999

  auto operator<=>(const FileTime&) const = default;
};

FileTime file_time_now();
FileTime modification_time(const struct stat& info);
// `now` minus `age`; ages beyond the representable range clamp to the earliest time.
FileTime time_before(FileTime now, std::chrono::seconds age);

// Whole seconds since 1970 with the fraction dropped; 0 for a time before 1970.
std::uint64_t epoch_seconds(FileTime time);

}  // namespace zt::cleaner
