#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zt::cleaner {

// A size as Docker prints it ("0B", "12.5kB", "3GiB"): decimal units for kB/KB/MB/GB/TB/PB,
// binary ones for KiB/MiB/GiB/TiB, written exactly so. A remark after the size ("1.5MB
// (virtual 190MB)", "500MB (shared)") is left aside; a bare number, a blank before the unit
// ("1.2 GB") or another unit ("3mb") is no size. Rounded to whole bytes, at most 2^64-1.
std::optional<std::uint64_t> parse_docker_size(std::string_view text);

// The first line (trimmed) that begins with "Total reclaimed space:" or "Total:" and whose
// remainder is a size.
std::optional<std::uint64_t> parse_reclaimed_space(std::string_view standardOutput);

}  // namespace zt::cleaner
