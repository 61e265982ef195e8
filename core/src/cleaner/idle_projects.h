#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engines/cleaner_engine.h"

namespace zt::cleaner {

// One kind of development project: the files that mark it and its build-output folders.
struct ProjectKind {
  std::string_view key;
  std::vector<std::string_view> markers;  // a trailing "*" matches any name with that prefix
  std::vector<std::string_view> outputs;
};

const std::vector<ProjectKind>& project_kinds();

// A project folder found by the idle scan, with the newest change inside its outputs (used
// only to decide whether it is idle).
struct ProjectRecord {
  IdleProject project;
  std::uint64_t newestOutputChange = 0;
};

// The resolved real folder of a root: absolute, a folder, outside the protected locations
// (the home folder itself is a valid root; the folders holding it are not).
std::optional<std::filesystem::path> resolve_project_root(const std::string& root);

// The projects under the roots with nothing (build outputs included) changed for `idleDays`
// days, largest reclaimable size first. Progress and stop through the running scan's
// reporter; a stop returns the idle projects completed before it.
std::vector<IdleProject> scan_idle_projects(const std::vector<std::string>& roots,
                                            std::uint32_t idleDays);

// Every project folder under the roots, sorted component-wise without duplicates.
std::vector<std::filesystem::path> list_project_dirs(const std::vector<std::string>& roots);

}  // namespace zt::cleaner
