#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "platform/trash.h"

namespace zt::testing {

// A Trash of the test's own: entries are renamed into `folder` when a batch commits; paths in
// `refused` fail with a message, paths in `exploding` throw, and with `throwing` set every
// move throws. Its folders are the test's `trashFolders`.
class FakeTrash final : public platform::Trash {
 public:
  explicit FakeTrash(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
  }

  std::set<std::string> refused;
  std::set<std::string> exploding;
  std::vector<std::string> moved;
  bool throwing = false;
  int commits = 0;

  // What `folders` answers.
  std::vector<platform::TrashFolder> trashFolders;

  std::unique_ptr<platform::TrashBatch> begin_batch() override {
    return std::make_unique<Batch>(*this);
  }
  std::vector<platform::TrashFolder> folders() override { return trashFolders; }

 private:
  class Batch final : public platform::TrashBatch {
   public:
    explicit Batch(FakeTrash& trash) : trash_(trash) {}

    std::optional<platform::TrashError> stage(const platform::TrashEntry& entry) override {
      const auto path = entry.path().string();
      if (trash_.throwing || trash_.exploding.contains(path)) {
        throw std::runtime_error("trash exploded");
      }
      if (trash_.refused.contains(path)) return platform::TrashError{"Operation not permitted"};
      staged_.push_back(path);
      return std::nullopt;
    }

    std::vector<platform::TrashResult> commit() override {
      ++trash_.commits;
      std::vector<platform::TrashResult> results;
      for (const auto& path : std::exchange(staged_, {})) results.push_back(trash_.move(path));
      return results;
    }

    void finish() override {}

   private:
    FakeTrash& trash_;
    std::vector<std::string> staged_;
  };

  platform::TrashResult move(const std::filesystem::path& path) {
    const auto target = folder_ / (std::to_string(moved.size()) + "-" + path.filename().string());
    std::error_code error;
    std::filesystem::rename(path, target, error);
    if (error) return platform::TrashError{error.message()};
    moved.push_back(path.string());
    return target;
  }

  std::filesystem::path folder_;
};

}  // namespace zt::testing
