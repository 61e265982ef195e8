#include "apps/startup_switch.h"

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <system_error>

#include "apps/app_roots.h"
#include "apps/linux_startup.h"
#include "apps/startup_items.h"
#include "command/command_runner.h"
#include "engines/apps_engine.h"
#include "helpers/path_text.h"
#include "helpers/property_list.h"

namespace zt::apps {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUnsafePathCharacters{"\0\n\r\"$&';\\`|", 11};
constexpr std::size_t kMaxCommandPathBytes = 1024;
constexpr std::size_t kMaxSystemLabelBytes = 256;

bool succeeds(std::string program, std::vector<std::string> args) {
  const auto run =
      command::command_runner().run(command::Command(std::move(program), std::move(args)));
  return run && run->success();
}

bool run_script(const std::string& script) { return succeeds("osascript", {"-e", script}); }

bool switch_login_item(const std::string& path, bool enabled) {
  if (!is_safe_command_path(path)) return false;
  if (enabled) {
    return run_script(
        "tell application \"System Events\" to make login item at end with "
        "properties {path:\"" +
        path + "\", hidden:false}");
  }
  const auto name = fs::path(path).stem().native();
  if (name.empty() || helpers::lossy_utf8(name) != name) return false;
  if (name.find_first_of("\n\r\"\\") != std::string::npos) return false;
  return run_script("tell application \"System Events\" to delete login item \"" + name + "\"");
}

bool is_system_label(std::string_view label) {
  if (label.empty() || label.size() > kMaxSystemLabelBytes) return false;
  for (const char c : label) {
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                         (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
    if (!allowed) return false;
  }
  return true;
}

bool switch_system_daemon(const std::string& path, const std::string& label, bool enabled) {
  if (!is_system_label(label) || !is_safe_command_path(path)) return false;
  if (!is_switchable_system_daemon(path)) return false;
  const auto command = system_daemon_shell_command(label, path, enabled);
  return run_script("do shell script \"" + applescript_escaped(command) +
                    "\" with administrator privileges");
}

bool switch_user_agent(const std::string& path, const std::string& label, bool enabled) {
  const auto domain = "gui/" + std::to_string(current_user_id());
  const auto target = domain + "/" + label;
  if (enabled) {
    const bool switched = succeeds("launchctl", {"enable", target});
    succeeds("launchctl", {"bootstrap", domain, path});
    return switched || succeeds("launchctl", {"load", "-w", path});
  }
  const bool switched = succeeds("launchctl", {"disable", target});
  succeeds("launchctl", {"bootout", target});
  return switched || succeeds("launchctl", {"unload", "-w", path});
}

std::optional<std::string> label_of(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  const auto plist = helpers::read_property_list_file(path);
  if (!plist || plist->dict() == nullptr) return std::nullopt;
  return plist->string_at("Label");
}

}  // namespace

bool is_safe_command_path(std::string_view path) {
  return !path.empty() && path.size() <= kMaxCommandPathBytes && path.front() == '/' &&
         path.find_first_of(kUnsafePathCharacters) == std::string_view::npos;
}

std::string shell_single_quote(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

std::string system_daemon_shell_command(std::string_view label, std::string_view path,
                                        bool enabled) {
  const auto target = shell_single_quote("system/" + std::string(label));
  if (!enabled) {
    return "launchctl disable " + target + " && { launchctl bootout " + target +
           " 2>/dev/null; true; }";
  }
  return "launchctl enable " + target + " && { launchctl bootstrap system " +
         shell_single_quote(path) + " 2>/dev/null; true; }";
}

std::string applescript_escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '\\' || c == '"') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

bool is_switchable_system_daemon(const std::string& path) {
  std::error_code error;
  const auto canonical = fs::canonical(path, error);
  if (error) return false;
  const auto folder = fs::canonical(app_roots().systemLaunchDaemons, error);
  if (error || canonical.parent_path() != folder) return false;
  struct stat status {};
  if (::stat(canonical.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  if (status.st_uid != app_roots().systemDaemonOwner || (status.st_mode & S_IWOTH) != 0) {
    return false;
  }
  return listed_as_daemon(path);
}

bool switch_launchd_startup_item(const std::string& path, bool enabled) {
  if (!path.ends_with(".plist")) return switch_login_item(path, enabled);
  const auto label = label_of(path);
  if (!label) return false;
  if (path.find("/Library/LaunchDaemons/") != std::string::npos) {
    return switch_system_daemon(path, *label, enabled);
  }
  return switch_user_agent(path, *label, enabled);
}

bool switch_startup_item(const std::string& path, bool enabled) {
#if defined(__APPLE__)
  return switch_launchd_startup_item(path, enabled);
#else
  return switch_linux_startup_item(LinuxStartupPlaces::of_environment(), path, enabled);
#endif
}

}  // namespace zt::apps
