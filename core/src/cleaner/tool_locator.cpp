#include "cleaner/tool_locator.h"

#include <sys/stat.h>

#include <string>
#include <vector>

#include "cleaner/text_helpers.h"

namespace zt::cleaner {
namespace fs = std::filesystem;
namespace {

bool is_executable_file(const fs::path& candidate) {
  struct stat info {};
  return ::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         (info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
}

fs::path under_root(const fs::path& systemRoot, std::string_view absolute) {
  return systemRoot / fs::path(absolute).relative_path();
}

std::string program_files(const EnvReader& env) {
  const auto value = env ? env("ProgramFiles") : std::nullopt;
  return value && !value->empty() ? *value : std::string("C:\\Program Files");
}

std::vector<fs::path> mac_folders(std::string_view tool, const fs::path& home,
                                  const fs::path& root) {
  std::vector<fs::path> folders{under_root(root, "/usr/local/bin"),
                                under_root(root, "/opt/homebrew/bin")};
  if (tool == "go") folders.push_back(under_root(root, "/usr/local/go/bin"));
  if (tool == "ollama")
    folders.push_back(under_root(root, "/Applications/Ollama.app/Contents/Resources"));
  if (tool == "rustup") folders.push_back(home / ".cargo" / "bin");
  if (tool == "docker") {
    folders.push_back(home / ".docker" / "bin");
    folders.push_back(under_root(root, "/Applications/Docker.app/Contents/Resources/bin"));
  }
  return folders;
}

std::vector<fs::path> linux_folders(std::string_view tool, const fs::path& home,
                                    const fs::path& root) {
  std::vector<fs::path> folders{under_root(root, "/usr/local/bin"), under_root(root, "/usr/bin"),
                                under_root(root, "/snap/bin"), home / ".local" / "bin"};
  if (tool == "go") folders.push_back(under_root(root, "/usr/local/go/bin"));
  if (tool == "rustup") folders.push_back(home / ".cargo" / "bin");
  if (tool == "docker") folders.push_back(home / "bin");
  return folders;
}

std::vector<fs::path> windows_folders(std::string_view tool, const fs::path& home,
                                      const EnvReader& env) {
  std::vector<fs::path> folders;
  if (tool == "go") folders.push_back(fs::path(program_files(env)) / "Go" / "bin");
  if (tool == "ollama") folders.push_back(home / "AppData" / "Local" / "Programs" / "Ollama");
  if (tool == "rustup") folders.push_back(home / ".cargo" / "bin");
  if (tool == "docker") {
    folders.push_back(fs::path(program_files(env)) / "Docker" / "Docker" / "resources" / "bin");
  }
  return folders;
}

std::vector<fs::path> known_folders(std::string_view tool, HostPlatform platform,
                                    const EnvReader& env, const fs::path& home,
                                    const fs::path& root) {
  switch (platform) {
    case HostPlatform::MacOS:
      return mac_folders(tool, home, root);
    case HostPlatform::Linux:
      return linux_folders(tool, home, root);
    case HostPlatform::Windows:
      return windows_folders(tool, home, env);
  }
  return {};
}

}  // namespace

std::optional<fs::path> locate_tool_binary(std::string_view tool, HostPlatform platform,
                                           const EnvReader& env,
                                           const std::optional<fs::path>& home,
                                           const fs::path& systemRoot) {
  if (tool.empty() || tool.find('/') != std::string_view::npos) {
    return std::nullopt;
  }
  const std::string fileName =
      platform == HostPlatform::Windows ? std::string(tool) + ".exe" : std::string(tool);
  std::vector<fs::path> folders;
  if (const auto path = env ? env("PATH") : std::nullopt) {
    for (const auto part : split_text(*path, ':')) {
      if (!part.empty() && part.front() == '/') {
        folders.emplace_back(part);
      }
    }
  }
  const fs::path homeFolder = home.value_or(fs::path());
  const auto more = known_folders(tool, platform, env, homeFolder, systemRoot);
  folders.insert(folders.end(), more.begin(), more.end());
  for (const auto& folder : folders) {
    if (!folder.is_absolute()) {
      continue;  // a folder below a missing home folder
    }
    const auto candidate = folder / fileName;
    if (is_executable_file(candidate)) {
      return candidate;
    }
  }
  return std::nullopt;
}

}  // namespace zt::cleaner
