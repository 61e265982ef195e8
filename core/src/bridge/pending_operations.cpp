// Operations whose engines are not built yet. Each answers with a panic reply that names
// the missing work. When an engine lands, its issue deletes the stub here and defines the
// handler beside the engine.

#include <stdexcept>
#include <string>

#include "zt_bridge/operation_handlers.h"

namespace zt::ops {
namespace {

[[noreturn]] void notAvailable(const char* operation, const char* missingWork) {
  throw std::runtime_error(std::string(operation) + " is not available yet: " + missingWork);
}

}  // namespace

void clean_junk_files(std::vector<std::string>, bool, std::uint64_t, std::shared_ptr<ProgressSink>) {
  notAvailable("clean_junk_files", "the clean executor is not built");
}

void scan_projects(std::vector<std::string>, std::uint32_t, std::uint64_t, std::shared_ptr<ProgressSink>) {
  notAvailable("scan_projects", "the idle-project scan is not built");
}

}  // namespace zt::ops
