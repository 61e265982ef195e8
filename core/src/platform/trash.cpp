#include "platform/trash.h"

#include <cerrno>
#include <cstring>

#include "helpers/no_follow_open.h"
#include "platform/linux/freedesktop_trash.h"

namespace zt::platform {
namespace {

namespace fs = std::filesystem;

Trash& system_trash() {
  static FreedesktopTrash instance;
  return instance;
}

Trash* installed = nullptr;

}  // namespace

TrashResult Trash::move_to_trash(const fs::path& path) {
  if (!path.is_absolute()) return TrashError{"not a movable entry: " + path.string()};
  // The entry is reached, and moved, through its folder opened without following a link.
  const auto opened =
      helpers::open_parent_no_follow(path.native(), helpers::home_trusted_folders());
  if (!opened) {
    if (opened.error() == ELOOP) return TrashError{std::string(helpers::kThroughLinkText)};
    if (opened.error() == EINVAL) return TrashError{"not a movable entry: " + path.string()};
    return TrashError{path.string() + ": " + std::strerror(opened.error())};
  }
  const auto batch = begin_batch();
  if (auto failure = batch->stage({opened->folder.get(), opened->folderPath, opened->name})) {
    return std::move(*failure);
  }
  auto moved = batch->commit();
  if (moved.size() != 1) return TrashError{"the trash did not move " + path.string()};
  if (moved.front()) batch->finish();
  return std::move(moved.front());
}

Trash& trash() { return installed != nullptr ? *installed : system_trash(); }

ScopedTrash::ScopedTrash(Trash& replacement) : previous_(installed) { installed = &replacement; }

ScopedTrash::~ScopedTrash() { installed = previous_; }

}  // namespace zt::platform
