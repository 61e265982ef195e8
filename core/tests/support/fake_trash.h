#pragma once

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "platform/trash.h"

namespace zt::testing {

// A Trash of the test's own: entries are renamed into `folder`; paths in `refused` fail with
// a message, and with `throwing` set every move throws.
class FakeTrash final : public platform::Trash {
 public:
  explicit FakeTrash(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
  }

  std::set<std::string> refused;
  std::vector<std::string> moved;
  bool throwing = false;

  platform::TrashResult move_to_trash(const std::filesystem::path& path) override {
    if (throwing) throw std::runtime_error("trash exploded");
    if (refused.contains(path.string())) return platform::TrashError{"Operation not permitted"};
    const auto target = folder_ / (std::to_string(moved.size()) + "-" + path.filename().string());
    std::error_code error;
    std::filesystem::rename(path, target, error);
    if (error) return platform::TrashError{error.message()};
    moved.push_back(path.string());
    return target;
  }

 private:
  std::filesystem::path folder_;
};

}  // namespace zt::testing
