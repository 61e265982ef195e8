#include "platform/trash.h"

#include "platform/linux/freedesktop_trash.h"

namespace zt::platform {
namespace {

Trash& system_trash() {
  static FreedesktopTrash instance;
  return instance;
}

Trash* installed = nullptr;

}  // namespace

Trash& trash() { return installed != nullptr ? *installed : system_trash(); }

ScopedTrash::ScopedTrash(Trash& replacement) : previous_(installed) { installed = &replacement; }

ScopedTrash::~ScopedTrash() { installed = previous_; }

}  // namespace zt::platform
