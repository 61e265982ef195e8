// The deletion_refusal operation: the user interface asks the deletion check before it moves or
// removes a file itself.

#include "deletion/deletion_check.h"
#include "zt_bridge/operation_handlers.h"

namespace zt::operations {

std::optional<std::string> deletion_refusal(std::string path) {
  return deletion::deletion_refusal_code(std::filesystem::path(std::move(path)));
}

}  // namespace zt::operations
