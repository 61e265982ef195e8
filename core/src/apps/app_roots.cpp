#include "apps/app_roots.h"

#include <system_error>

namespace zt::apps {
namespace {

const AppRoots kSystemRoots{};
const AppRoots* current = &kSystemRoots;

}  // namespace

const AppRoots& app_roots() { return *current; }

std::optional<std::filesystem::path> own_executable() {
  if (current->ownExecutable) return current->ownExecutable;
  std::error_code error;
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::nullopt;
  return path;
}

ScopedAppRoots::ScopedAppRoots(AppRoots roots) : roots_(std::move(roots)), previous_(current) {
  current = &roots_;
}

ScopedAppRoots::~ScopedAppRoots() { current = previous_; }

}  // namespace zt::apps
