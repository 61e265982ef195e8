#include "files/file_names.h"

#include <cstdint>
#include <functional>

namespace zt::files {

std::size_t FileIdHash::operator()(const FileId& id) const {
  return std::hash<std::uint64_t>()(static_cast<std::uint64_t>(id.inode)) ^
         (static_cast<std::uint64_t>(id.device) * 0x9e3779b97f4a7c15ULL);
}

std::optional<std::size_t> FirstNames::earlier(const FileId& id, nlink_t links, std::size_t place) {
  if (!has_other_names(links)) return std::nullopt;
  const auto [it, inserted] = first_.try_emplace(id, place);
  if (inserted) return std::nullopt;
  return it->second;
}

bool NamesWithin::completes(const FileId& id, nlink_t links) {
  if (!has_other_names(links)) return true;
  nlink_t& met = met_[id];
  met += 1;
  return met == links;
}

}  // namespace zt::files
