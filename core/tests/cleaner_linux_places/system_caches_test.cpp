// The machine-wide caches on Linux: what the package manager and the system tools keep under
// /var/cache is never offered, nor anything in the other system's cache folder, and the
// deletion check refuses the package databases.
#include <gtest/gtest.h>

#include "cleaner/category_scanners.h"
#include "deletion/deletion_check.h"
#include "support/scan_fixture.h"

namespace zt::cleaner {
namespace {

using testing::days_ago;
using testing::run_family;

TEST(LinuxSystemCaches, NothingIsOffered) {
  testing::ScanFixture f;
  f.environment().platform = HostPlatform::Linux;
  f.file("/var/cache/debconf/config.dat", 4000, days_ago(30));
  f.file("/var/cache/debconf/templates.dat", 9000, days_ago(30));
  f.file("/var/cache/apt/pkgcache.bin", 30000, days_ago(30));
  f.file("/var/cache/apt/archives/tool_1.0_amd64.deb", 50000, days_ago(30));
  f.file("/var/cache/ldconfig/aux-cache", 700, days_ago(30));
  f.file("/var/cache/man/index.db", 800, days_ago(30));
  f.file("/var/cache/fontconfig/cache-8", 900, days_ago(30));
  f.file("/var/cache/swcatalog/cache/en.xb", 1000, days_ago(30));
  f.file("/var/cache/loose-file", 10, days_ago(30));
  f.file("/Library/Caches/com.example.tool/blob", 5000, days_ago(30));
  const auto findings = run_family(scan_system_caches, f.environment(), {std::chrono::hours(24)});
  EXPECT_TRUE(findings.items.empty()) << findings.items.front().path;
}

TEST(LinuxSystemCaches, TheDeletionCheckRefusesThePackageDatabases) {
  const std::pair<const char*, const char*> cases[] = {
      {"/var/lib/dpkg", "/var/lib"},
      {"/var/lib/dpkg/status", "/var/lib"},
      {"/var/lib/apt/lists", "/var/lib"},
      {"/var/cache/debconf", "/var/cache/debconf"},
      {"/var/cache/debconf/config.dat", "/var/cache/debconf"},
      {"/var/cache/apt", "/var/cache/apt"},
      {"/var/cache/apt/pkgcache.bin", "/var/cache/apt"},
      {"/var/cache", "/var/cache"},  // holds them
  };
  for (const auto& [path, root] : cases) {
    EXPECT_EQ(deletion::protected_system_root(path), root) << path;
    EXPECT_EQ(deletion::classify_deletion_target(path), deletion::DeletionVerdict::Protected)
        << path;
  }
}

}  // namespace
}  // namespace zt::cleaner
