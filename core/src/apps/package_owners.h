#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zt::apps {

// The package database a system keeps its installed packages in.
enum class PackageTool : std::uint8_t { Dpkg, Rpm, Pacman };

// An installed package as its tool describes it.
struct PackageRecord {
  std::string name;
  std::string version;
  std::string publisher;  // maintainer, vendor or packager, without an e-mail address
  std::uint64_t bytes = 0;
  bool operator==(const PackageRecord&) const = default;
};

// Which package owns each of a list of files.
struct PackageOwners {
  std::optional<PackageTool> tool;  // none: no package tool could be run
  std::map<std::string, PackageRecord> byPath;
};

// Asks the system's package tool (dpkg-query, else rpm, else pacman) which packages own the
// files: one query for all the files and, with `withDetails`, one more for all the packages
// found (and, for a dpkg package without an Installed-Size, one listing of its files). A tool
// that cannot be started is passed over for the next; files no package owns are left out.
PackageOwners package_owners(const std::vector<std::string>& paths, bool withDetails);

// The parsers of the tools' answers, by path or by package name.
std::map<std::string, std::string> parse_dpkg_search(std::string_view output);
std::map<std::string, PackageRecord> parse_dpkg_status(std::string_view output);
// dpkg-query -L: the paths a package installed, without dpkg's "/." and its diversion notes.
std::vector<std::string> parse_dpkg_listing(std::string_view output);
// rpm answers one line per file, in the order asked; nothing when the lines do not line up.
std::map<std::string, PackageRecord> parse_rpm_owners(std::string_view output,
                                                      const std::vector<std::string>& paths);
std::map<std::string, PackageRecord> parse_pacman_owners(std::string_view output);
std::map<std::string, PackageRecord> parse_pacman_info(std::string_view output);

// A name with its e-mail address ("Ann Example <ann@example.org>") dropped.
std::string publisher_name(std::string_view maintainer);

// A glob-safe form of a path for dpkg-query's search (its pattern characters escaped).
std::string dpkg_literal(std::string_view path);

}  // namespace zt::apps
