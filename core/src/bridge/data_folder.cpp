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

std::optional<std::string> nonEmptyEnvironment(const char* name) {
  auto value = platform::environmentValue(name);
  if (value && value->empty()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::string> storedDataFolder() {
  std::shared_lock lock(state().lock);
  return state().folder;
}

void storeDataFolder(std::string path) {
  std::unique_lock lock(state().lock);
  state().folder = std::move(path);
}

std::string defaultDataFolder() {
  if (auto dataHome = nonEmptyEnvironment("XDG_DATA_HOME"); dataHome && dataHome->front() == '/') {
    return *dataHome + "/" + kApplicationFolder;
  }
  if (auto home = nonEmptyEnvironment("HOME")) {
    return *home + "/.local/share/" + kApplicationFolder;
  }
  return {};
}

}  // namespace zt::bridge

namespace zt::ops {

std::string get_app_data_dir() {
  return bridge::toLossyUtf8(bridge::storedDataFolder().value_or(bridge::defaultDataFolder()));
}

Outcome<std::vector<std::string>, std::string> set_app_data_dir(std::string path) {
  using Answer = Outcome<std::vector<std::string>, std::string>;
  if (!is_valid_request_path(path)) return Answer::failure("Invalid data folder.");
  bridge::storeDataFolder(std::move(path));
  return Answer::success({});
}

}  // namespace zt::ops
