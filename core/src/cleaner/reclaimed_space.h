#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zt::cleaner {

// A size as Docker prints it ("0B", "12.5kB", "1.2 GB", "3GiB"): decimal units for
// kB/MB/GB/TB/PB, binary ones for KiB/MiB/GiB/TiB; the unit's case is ignored.
std::optional<std::uint64_t> parse_docker_size(std::string_view text);

// The first line (trimmed) that begins with "Total reclaimed space:" or "Total:" and whose
// remainder is a size.
std::optional<std::uint64_t> parse_reclaimed_space(std::string_view standardOutput);

}  // namespace zt::cleaner
