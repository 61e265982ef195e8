#include "cleaner/simulator_tools.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>

#include "cleaner/scanner_helpers.h"
#include "cleaner/text_helpers.h"

namespace zt::cleaner {
namespace fs = std::filesystem;
namespace {

std::optional<std::string> non_empty(const EnvReader& env, std::string_view name) {
  auto value = env ? env(name) : std::nullopt;
  if (!value || value->empty()) return std::nullopt;
  return value;
}

std::optional<std::string> link_target(const fs::path& link) {
  std::array<char, 4096> buffer{};
  const auto length = ::readlink(link.c_str(), buffer.data(), buffer.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size()) return std::nullopt;
  return std::string(buffer.data(), static_cast<std::size_t>(length));
}

fs::path under(const fs::path& root, std::string_view absolute) {
  return root / fs::path(absolute).relative_path();
}

}  // namespace

fs::path simulator_devices_folder(const fs::path& home) {
  return home / "Library" / "Developer" / "CoreSimulator" / "Devices";
}

std::optional<fs::path> override_device_set(const EnvReader& env) {
  const auto home = non_empty(env, "ZELMOR_TARVO_XCODE_HOME");
  if (!home) return std::nullopt;
  return simulator_devices_folder(fs::path(*home));
}

std::optional<fs::path> developer_folder(const EnvReader& env, const fs::path& systemRoot) {
  if (const auto dir = non_empty(env, "DEVELOPER_DIR")) {
    const auto inner = fs::path(*dir) / "Contents" / "Developer";
    return is_folder(inner) ? inner : fs::path(*dir);
  }
  if (const auto target = link_target(under(systemRoot, "/var/db/xcode_select_link"))) {
    return fs::path(*target);
  }
  for (const auto* fallback :
       {"/Applications/Xcode.app/Contents/Developer", "/Library/Developer/CommandLineTools"}) {
    const auto folder = under(systemRoot, fallback);
    if (is_folder(folder)) return folder;
  }
  return std::nullopt;
}

bool simctl_available(const EnvReader& env, const fs::path& systemRoot) {
  const auto folder = developer_folder(env, systemRoot);
  if (!folder) return false;
  struct stat info {};
  const auto simctl = *folder / "usr" / "bin" / "simctl";
  return ::stat(simctl.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool is_uuid_text(std::string_view text) {
  constexpr std::array<std::size_t, 5> kGroups{8, 4, 4, 4, 12};
  const auto groups = split_text(text, '-');
  if (groups.size() != kGroups.size()) return false;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (groups[i].size() != kGroups[i] ||
        groups[i].find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos) {
      return false;
    }
  }
  return true;
}

}  // namespace zt::cleaner
