#include <gtest/gtest.h>

#include "cleaner/category_scanners.h"
#include "cleaner/scanner_parts.h"
#include "support/scan_fixture.h"

namespace zt::cleaner {
namespace {

using testing::days_ago;
using testing::run_family;

TEST(Downloads, NamesAreClassifiedByExtensionThenCopyNumber) {
  const std::pair<const char*, const char*> cases[] = {
      {"Setup (2).DMG", "installer"},       {"archive.tar.gz", "archive"},
      {"x.crdownload", "incomplete"},       {"photo (1).jpg", "duplicate"},
      {"photo (copy).jpg", "otherFile"},    {"photo(1).jpg", "otherFile"},
      {"notes (2) (old).txt", "otherFile"}, {"report (12)", "duplicate"},
      {"page ().html", "otherFile"},        {".DS_Store", "otherFile"},
      {"ARCHIVE.ZIP", "archive"},           {"movie (3) final.mp4", "duplicate"},
  };
  for (const auto& [name, group] : cases) {
    EXPECT_EQ(classify_download(name, HostPlatform::MacOS).group, group) << name;
  }
  EXPECT_EQ(classify_download("x.part", HostPlatform::MacOS).labelCode, "incompleteDownload");
  EXPECT_EQ(classify_download("x.part", HostPlatform::MacOS).risk, 0);
  EXPECT_EQ(classify_download("x.bin", HostPlatform::MacOS).risk, 2);
}

TEST(Downloads, LinuxPackagesAndBundlesAreInstallersThereOnly) {
  for (const char* name : {"tool_1.2_amd64.deb", "tool-1.2.x86_64.RPM", "Editor-3.1.AppImage",
                           "org.example.App.flatpakref", "app.flatpak", "tool_12.snap"}) {
    const auto linux = classify_download(name, HostPlatform::Linux);
    EXPECT_EQ(linux.group, "installer") << name;
    EXPECT_EQ(linux.labelCode, "installer") << name;
    EXPECT_EQ(linux.risk, 1) << name;
    EXPECT_EQ(classify_download(name, HostPlatform::MacOS).group, "otherFile") << name;
  }
  EXPECT_EQ(classify_download("Setup.dmg", HostPlatform::Linux).group, "installer");
  EXPECT_EQ(classify_download("notes.debian", HostPlatform::Linux).group, "otherFile");
}

class DownloadsScan : public ::testing::Test {
 protected:
  testing::ScanFixture f;
  void SetUp() override {
    f.file("Downloads/old.dmg", 10, days_ago(10));
    f.file("Downloads/middle.zip", 10, days_ago(3));
    f.file("Downloads/new.pdf", 10, days_ago(0.001));
    f.file("Downloads/.DS_Store", 10, days_ago(10));
    f.file("Downloads/empty.crdownload", 0, days_ago(10));
    f.file("Downloads/project/a.txt", 10, days_ago(10));
    f.file("Downloads/project/sub/b.txt", 10, days_ago(10));
    f.file("Downloads/active/a.txt", 10, days_ago(10));
    f.file("Downloads/active/b.txt", 10, days_ago(0.001));
    f.file("Downloads/empties/a", 0, days_ago(10));
  }
  std::vector<std::string> names(bool hidden, std::chrono::hours minAge,
                                 std::chrono::days downloadsAge) {
    const auto findings =
        run_family(scan_downloads, f.environment(), {minAge, downloadsAge, hidden});
    std::vector<std::string> out;
    for (const auto& item : findings.items)
      out.push_back(item.path.filename().string() + ":" + *item.group);
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(DownloadsScan, TheOlderCutoffDecidesAndFoldersAreSizedWhole) {
  EXPECT_EQ(names(false, std::chrono::hours(1), std::chrono::days(7)),
            (std::vector<std::string>{"empty.crdownload:incomplete", "old.dmg:installer",
                                      "project:folder"}));
  EXPECT_EQ(names(false, std::chrono::hours(1), std::chrono::days(0)),
            (std::vector<std::string>{"empty.crdownload:incomplete", "middle.zip:archive",
                                      "old.dmg:installer", "project:folder"}));
}

TEST_F(DownloadsScan, HiddenFilesAreListedOnlyWhenAsked) {
  const auto withHidden = names(true, std::chrono::hours(1), std::chrono::days(7));
  EXPECT_NE(std::find(withHidden.begin(), withHidden.end(), ".DS_Store:otherFile"),
            withHidden.end());
}

TEST_F(DownloadsScan, ALinkToAFolderOutsideIsNotOffered) {
  // The clean would take away the link alone and free nothing of the folder.
  const auto outside = f.file("elsewhere/data.bin", 25, days_ago(20));
  std::filesystem::create_directory_symlink(outside.parent_path(), f.home() / "Downloads/linked");
  const auto findings = run_family(scan_downloads, f.environment(),
                                   {std::chrono::hours(1), std::chrono::days(7), false});
  const auto linked = std::find_if(findings.items.begin(), findings.items.end(),
                                   [](const JunkItem& i) { return i.path.filename() == "linked"; });
  EXPECT_EQ(linked, findings.items.end());
}

}  // namespace
}  // namespace zt::cleaner
