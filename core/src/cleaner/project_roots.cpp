#include "cleaner/project_roots.h"

#include <mutex>

#include "zt_bridge/operation_handlers.h"

namespace zt::cleaner {
namespace {
std::mutex rootsLock;
std::vector<std::string> roots;
}  // namespace

void store_project_roots(std::vector<std::string> newRoots) {
  std::lock_guard lock(rootsLock);
  roots = std::move(newRoots);
}

std::vector<std::string> project_roots() {
  std::lock_guard lock(rootsLock);
  return roots;
}

}  // namespace zt::cleaner

namespace zt::ops {

void set_cleaner_project_roots(std::vector<std::string> roots) {
  cleaner::store_project_roots(std::move(roots));
}

}  // namespace zt::ops
