#include "apps/package_owners.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "command/command_runner.h"
#include "helpers/path_text.h"
#include "system_info/tool_text.h"

namespace zt::apps {
namespace {

constexpr std::string_view kDpkgFormat =
    "${Package}\\t${Version}\\t${Maintainer}\\t${Installed-Size}\\n";
constexpr std::string_view kRpmFormat = "%{NAME}\\t%{VERSION}-%{RELEASE}\\t%{VENDOR}\\t%{SIZE}\\n";
constexpr std::string_view kPacmanOwned = " is owned by ";

std::uint64_t whole_bytes(double value) { return static_cast<std::uint64_t>(std::llround(value)); }

// pacman's "12.50 MiB".
std::uint64_t binary_size(std::string_view text) {
  const auto parts = system_info::split_whitespace(text);
  const auto number = parts.size() == 2 ? system_info::parse_real(parts[0]) : std::nullopt;
  if (!number || *number < 0) return 0;
  const auto unit = parts[1];
  double scale = 0;
  if (unit == "B") scale = 1;
  if (unit == "KiB") scale = 1024.0;
  if (unit == "MiB") scale = 1024.0 * 1024;
  if (unit == "GiB") scale = 1024.0 * 1024 * 1024;
  if (unit == "TiB") scale = 1024.0 * 1024 * 1024 * 1024;
  return whole_bytes(*number * scale);
}

std::string package_without_arch(std::string_view package) {
  return std::string(package.substr(0, package.find(':')));
}

// The tools' messages are read in their untranslated form.
command::Command untranslated(command::Command command) {
  command.set_env("LC_ALL", "C");
  return command;
}

// The program's output, or nothing when it cannot be started.
std::optional<std::string> output_of(const command::Command& command) {
  auto run = command::command_runner().run(untranslated(command));
  if (!run) return std::nullopt;
  return std::move(run.value().stdoutBytes);
}

// True when the program is not there; otherwise `output` is what it wrote, if it started.
bool starts_missing(const command::Command& command, std::optional<std::string>& output) {
  auto run = command::command_runner().run(untranslated(command));
  if (!run) return run.error().kind == command::CommandError::Kind::NotFound;
  output = std::move(run.value().stdoutBytes);
  return false;
}

std::vector<std::string> with_args(std::vector<std::string> args,
                                   const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

template <class Map>
std::vector<std::string> package_names(const Map& byPath, bool withoutArch) {
  std::vector<std::string> names;
  for (const auto& [path, package] : byPath) {
    const auto name = withoutArch ? package_without_arch(package) : package;
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return names;
}

// What the files a package lists hold on disk: its regular files, each counted once however
// many of its names the list holds; folders, links and files no longer there add nothing.
std::uint64_t listed_bytes(std::string_view listing) {
  std::set<std::pair<dev_t, ino_t>> counted;
  std::uint64_t bytes = 0;
  for (const auto& path : parse_dpkg_listing(listing)) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
    if (counted.emplace(status.st_dev, status.st_ino).second) {
      bytes += static_cast<std::uint64_t>(status.st_size);
    }
  }
  return bytes;
}

// Installed-Size is optional (a package built by hand often has none): such a package gets
// the size of the files it lists, the figure its contents show.
void size_packages_without_a_size(std::map<std::string, PackageRecord>& details) {
  for (auto& [name, record] : details) {
    if (record.bytes != 0) continue;
    if (const auto listing = output_of(command::Command("dpkg-query", {"-L", "--", record.name}))) {
      record.bytes = listed_bytes(*listing);
    }
  }
}

PackageOwners dpkg_owners(const std::map<std::string, std::string>& found, bool withDetails) {
  PackageOwners owners{PackageTool::Dpkg, {}};
  std::map<std::string, PackageRecord> details;
  if (withDetails && !found.empty()) {
    const auto status =
        output_of(command::Command("dpkg-query", with_args({"-W", "-f=" + std::string(kDpkgFormat)},
                                                           package_names(found, false))));
    if (status) details = parse_dpkg_status(*status);
    size_packages_without_a_size(details);
  }
  for (const auto& [path, package] : found) {
    auto record = details.count(package_without_arch(package))
                      ? details.at(package_without_arch(package))
                      : PackageRecord{};
    record.name = package;
    owners.byPath.emplace(path, std::move(record));
  }
  return owners;
}

PackageOwners pacman_owners(std::map<std::string, PackageRecord> found, bool withDetails) {
  PackageOwners owners{PackageTool::Pacman, {}};
  if (withDetails && !found.empty()) {
    std::vector<std::string> names;
    for (const auto& [path, record] : found) {
      if (std::find(names.begin(), names.end(), record.name) == names.end()) {
        names.push_back(record.name);
      }
    }
    if (const auto info = output_of(command::Command("pacman", with_args({"-Qi"}, names)))) {
      const auto details = parse_pacman_info(*info);
      for (auto& [path, record] : found) {
        if (const auto detail = details.find(record.name); detail != details.end()) {
          record = detail->second;
        }
      }
    }
  }
  owners.byPath = std::move(found);
  return owners;
}

}  // namespace

std::string publisher_name(std::string_view maintainer) {
  return std::string(system_info::trim(system_info::before_first(maintainer, '<')));
}

std::string dpkg_literal(std::string_view path) {
  std::string literal;
  for (const char c : path) {
    if (c == '*' || c == '?' || c == '[' || c == ']' || c == '\\') literal.push_back('\\');
    literal.push_back(c);
  }
  return literal;
}

std::map<std::string, std::string> parse_dpkg_search(std::string_view output) {
  std::map<std::string, std::string> owners;
  for (const auto& line : system_info::output_lines(output)) {
    if (line.starts_with("diversion by ")) continue;
    const auto colon = line.find(": ");
    if (colon == std::string::npos || colon == 0) continue;
    const auto packages = std::string_view(line).substr(0, colon);
    owners.emplace(line.substr(colon + 2),
                   std::string(system_info::trim(system_info::before_first(packages, ','))));
  }
  return owners;
}

std::map<std::string, PackageRecord> parse_dpkg_status(std::string_view output) {
  std::map<std::string, PackageRecord> packages;
  for (const auto& line : system_info::output_lines(output)) {
    const auto fields = system_info::split_all(line, '\t');
    if (fields.size() != 4 || fields[0].empty()) continue;
    const auto kib = system_info::parse_u64(fields[3]);
    const std::string name(fields[0]);
    packages.emplace(name, PackageRecord{name, std::string(fields[1]), publisher_name(fields[2]),
                                         kib ? *kib * 1024 : 0});
  }
  return packages;
}

std::vector<std::string> parse_dpkg_listing(std::string_view output) {
  std::vector<std::string> paths;
  for (auto& line : system_info::output_lines(output)) {
    // "/." stands for the root; "diverted by …" and "locally diverted to: …" are notes.
    if (line.starts_with('/') && line != "/.") paths.push_back(std::move(line));
  }
  return paths;
}

std::map<std::string, PackageRecord> parse_rpm_owners(std::string_view output,
                                                      const std::vector<std::string>& paths) {
  const auto lines = system_info::output_lines(output);
  if (lines.size() != paths.size()) return {};
  std::map<std::string, PackageRecord> owners;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto fields = system_info::split_all(lines[i], '\t');
    if (fields.size() != 4 || fields[0].empty())
      continue;  // "file ... is not owned by any package"
    const auto bytes = system_info::parse_u64(fields[3]);
    const auto vendor = fields[2] == "(none)" ? std::string() : publisher_name(fields[2]);
    owners.emplace(paths[i], PackageRecord{std::string(fields[0]), std::string(fields[1]), vendor,
                                           bytes.value_or(0)});
  }
  return owners;
}

std::map<std::string, PackageRecord> parse_pacman_owners(std::string_view output) {
  std::map<std::string, PackageRecord> owners;
  for (const auto& line : system_info::output_lines(output)) {
    const auto owned = line.rfind(kPacmanOwned);
    if (owned == std::string::npos) continue;
    const auto package =
        system_info::split_whitespace(std::string_view(line).substr(owned + kPacmanOwned.size()));
    if (package.size() != 2) continue;
    owners.emplace(line.substr(0, owned),
                   PackageRecord{std::string(package[0]), std::string(package[1]), {}, 0});
  }
  return owners;
}

std::map<std::string, PackageRecord> parse_pacman_info(std::string_view output) {
  std::map<std::string, PackageRecord> packages;
  PackageRecord current;
  const auto finish = [&] {
    if (!current.name.empty()) packages.emplace(current.name, current);
    current = {};
  };
  for (const auto& line : system_info::output_lines(output)) {
    if (system_info::trim(line).empty()) {
      finish();
      continue;
    }
    const auto colon = line.find(" : ");
    if (colon == std::string::npos) continue;
    const auto key = system_info::trim(std::string_view(line).substr(0, colon));
    const std::string value(system_info::trim(std::string_view(line).substr(colon + 3)));
    if (key == "Name") current.name = value;
    if (key == "Version") current.version = value;
    if (key == "Packager") current.publisher = publisher_name(value);
    if (key == "Installed Size") current.bytes = binary_size(value);
  }
  finish();
  return packages;
}

PackageOwners package_owners(const std::vector<std::string>& paths, bool withDetails) {
  if (paths.empty()) return {};
  std::vector<std::string> literals;
  literals.reserve(paths.size());
  for (const auto& path : paths) literals.push_back(dpkg_literal(path));

  std::optional<std::string> output;
  if (!starts_missing(command::Command("dpkg-query", with_args({"-S"}, literals)), output)) {
    return dpkg_owners(parse_dpkg_search(output.value_or("")), withDetails);
  }
  const command::Command rpm("rpm",
                             with_args({"-qf", "--queryformat", std::string(kRpmFormat)}, paths));
  if (!starts_missing(rpm, output)) {
    return {PackageTool::Rpm, parse_rpm_owners(output.value_or(""), paths)};
  }
  if (!starts_missing(command::Command("pacman", with_args({"-Qo"}, paths)), output)) {
    return pacman_owners(parse_pacman_owners(output.value_or("")), withDetails);
  }
  return {};
}

}  // namespace zt::apps
