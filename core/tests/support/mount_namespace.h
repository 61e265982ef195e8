#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zt::testing {

// What a body run in a namespace of its own answered, or why it could not run.
struct NamespaceRun {
  std::optional<std::string> report;  // what the body returned; absent when it could not run
  std::string whyNot;                 // why it could not run
};

// Runs `body` in a child process with a user and a mount namespace of its own, where a fresh
// tmpfs is mounted on each of `mountPoints` (existing folders): a second file system that
// exists only for the child and vanishes with it. Nothing is mounted outside the namespace.
NamespaceRun run_with_tmpfs_mounts(const std::vector<std::filesystem::path>& mountPoints,
                                   const std::function<std::string()>& body);

}  // namespace zt::testing
