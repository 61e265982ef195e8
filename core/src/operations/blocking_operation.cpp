#include "operations/blocking_operation.h"

namespace zt::operations {

std::string join_failure_description(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown failure";
  }
}

}  // namespace zt::operations
