#include "support/scan_fixture.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <stdexcept>

namespace zt::testing {
namespace fs = std::filesystem;

std::int64_t days_ago(double days) {
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  return now - static_cast<std::int64_t>(days * kDay);
}

void set_mtime(const fs::path& path, std::int64_t secondsSinceEpoch) {
  timespec times[2];
  times[0].tv_sec = secondsSinceEpoch;
  times[0].tv_nsec = 0;
  times[1] = times[0];
  if (::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0) {
    throw std::runtime_error("cannot set the modification time of " + path.string());
  }
}

ScanFixture::ScanFixture() : home_(temp_.mkdir("home")), root_(temp_.mkdir("root")), guard_(env_) {
  env_.variables["HOME"] = home_.string();
  environment_.home = home_;
  environment_.systemRoot = root_;
  environment_.env = [this](std::string_view name) { return env_.variable(name); };
  environment_.processes = [] { return std::vector<std::vector<std::string>>{}; };
  environment_.runTool = [](const fs::path&, const std::vector<std::string>&,
                            std::chrono::milliseconds) {
    return cleaner::WatchdogOutcome{cleaner::WatchdogNotFound{}};
  };
}

fs::path ScanFixture::file(std::string_view relative, std::size_t bytes, std::int64_t mtime) {
  const auto path = relative.starts_with('/') ? root_ / relative.substr(1) : home_ / relative;
  fs::create_directories(path.parent_path());
  temp_.write(fs::relative(path, temp_.path()).string(), std::string(bytes, 'x'));
  set_mtime(path, mtime);
  return path;
}

fs::path ScanFixture::folder(std::string_view relative) {
  const auto path = relative.starts_with('/') ? root_ / relative.substr(1) : home_ / relative;
  fs::create_directories(path);
  return path;
}

void ScanFixture::setVariable(std::string name, std::string value) {
  env_.variables[std::move(name)] = std::move(value);
}

cleaner::ScannerFindings run_family(
    cleaner::ScannerFindings (*family)(const cleaner::CategoryScanContext&),
    const cleaner::ScanEnvironment& environment, cleaner::ScanOptions options) {
  cleaner::RunningProcessesOnce processes(environment.processes);
  const cleaner::CategoryScanContext context{options, environment, processes};
  return family(context);
}

std::vector<std::string> relative_paths(const std::vector<cleaner::JunkItem>& items,
                                        const fs::path& base) {
  std::vector<std::string> paths;
  for (const auto& item : items) {
    paths.push_back(fs::relative(item.path, base).string());
  }
  return paths;
}

std::vector<std::string> label_texts(const std::vector<cleaner::JunkItem>& items) {
  std::vector<std::string> texts;
  for (const auto& item : items) {
    std::string text(item.label.code);
    for (const auto& arg : item.label.args) text += "|" + arg;
    texts.push_back(text);
  }
  return texts;
}

}  // namespace zt::testing
