#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "cleaner/scan_context.h"
#include "support/fake_environment.h"
#include "support/temp_dir.h"

namespace zt::testing {

inline constexpr std::int64_t kDay = 86400;

// Seconds since 1970 `days` days before now.
std::int64_t days_ago(double days);

// Sets a path's modification time (links not followed).
void set_mtime(const std::filesystem::path& path, std::int64_t secondsSinceEpoch);

// A fixture tree for the junk scanners: a home folder and a system root below one temporary
// folder, the home installed as HOME for the deletion check, variables of the test's own, no
// processes and no program runs unless the test sets them.
class ScanFixture {
 public:
  ScanFixture();

  const std::filesystem::path& home() const { return home_; }
  const std::filesystem::path& root() const { return root_; }
  TempDir& temp() { return temp_; }

  // Writes `bytes` bytes into a file below the home folder (or below the system root when
  // the relative path begins with "/") with the given modification time.
  std::filesystem::path file(std::string_view relative, std::size_t bytes, std::int64_t mtime);
  std::filesystem::path folder(std::string_view relative);

  void setVariable(std::string name, std::string value);

  cleaner::ScanEnvironment& environment() { return environment_; }

 private:
  TempDir temp_;
  std::filesystem::path home_;
  std::filesystem::path root_;
  FakeEnvironment env_;
  platform::ScopedEnvironment guard_;
  cleaner::ScanEnvironment environment_;
};

// Runs one family the way the orchestrator does, with the given options.
cleaner::ScannerFindings run_family(
    cleaner::ScannerFindings (*family)(const cleaner::CategoryScanContext&),
    const cleaner::ScanEnvironment& environment, cleaner::ScanOptions options = {});

// The paths of the items relative to `base`, in order.
std::vector<std::string> relative_paths(const std::vector<cleaner::JunkItem>& items,
                                        const std::filesystem::path& base);

// Each item's label as "code|arg|arg…", for comparing scans by what they would show.
std::vector<std::string> label_texts(const std::vector<cleaner::JunkItem>& items);

}  // namespace zt::testing
