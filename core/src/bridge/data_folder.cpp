#include "bridge/data_folder.h"

#include <mutex>
#include <shared_mutex>

#include "bridge/utf8.h"
#include "operations/request_path.h"
#include "platform/environment.h"
#include "zt_bridge/operation_handlers.h"

namespace zt::bridge {
namespace {

constexpr const char* kApplicationFolder = "zelmor_tarvo";

// Kept until the process ends (never destroyed, so late threads can still read it).
struct FolderState {
  std::shared_mutex lock;
  std::optional<std::string> folder;
};
FolderState& state() {
  static FolderState* instance = new FolderState();
  return *instance;
}

std::optional<std::string> non_empty_environment(const char* name) {
  auto value = platform::environment_value(name);
  if (value && value->empty()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::string> stored_data_folder() {
  std::shared_lock lock(state().lock);
  return state().folder;
}

void store_data_folder(std::string path) {
  std::unique_lock lock(state().lock);
  state().folder = std::move(path);
}

std::string default_data_folder() {
  if (auto dataHome = non_empty_environment("XDG_DATA_HOME");
      dataHome && dataHome->front() == '/') {
    return *dataHome + "/" + kApplicationFolder;
  }
  if (auto home = non_empty_environment("HOME")) {
    return *home + "/.local/share/" + kApplicationFolder;
  }
  return {};
}

}  // namespace zt::bridge

namespace zt::operations {

std::string get_app_data_dir() {
  return bridge::to_lossy_utf8(
      bridge::stored_data_folder().value_or(bridge::default_data_folder()));
}

Outcome<std::vector<std::string>, std::string> set_app_data_dir(std::string path) {
  using Answer = Outcome<std::vector<std::string>, std::string>;
  if (!is_valid_request_path(path)) return Answer::failure("Invalid data folder.");
  bridge::store_data_folder(std::move(path));
  return Answer::success({});
}

}  // namespace zt::operations
