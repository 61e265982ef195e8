#include "cleaner/project_roots.h"

#include <mutex>

#include "operations/request_path.h"
#include "zt_bridge/operation_handlers.h"

namespace zt::cleaner {
namespace {
struct RootsState {
  std::mutex lock;
  std::vector<std::string> roots;
};
// Kept until the process ends, so that work still running at exit can read it.
RootsState& state() {
  static RootsState* instance = new RootsState();
  return *instance;
}
}  // namespace

void store_project_roots(std::vector<std::string> newRoots) {
  std::lock_guard lock(state().lock);
  state().roots = std::move(newRoots);
}

std::vector<std::string> project_roots() {
  std::lock_guard lock(state().lock);
  return state().roots;
}

}  // namespace zt::cleaner

namespace zt::operations {

void set_cleaner_project_roots(std::vector<std::string> roots) {
  cleaner::store_project_roots(without_nul_paths(std::move(roots)));
}

}  // namespace zt::operations
