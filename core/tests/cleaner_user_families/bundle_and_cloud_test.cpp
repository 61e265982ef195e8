#include <gtest/gtest.h>

#include <algorithm>

#include "cleaner/category_scanners.h"
#include "cleaner/language_files.h"
#include "cleaner/scanner_helpers.h"
#include "cleaner/watchdog.h"
#include "support/scan_fixture.h"

namespace {

namespace zts = zt::testing;
using namespace zt::cleaner;

std::vector<std::string> sorted_paths(const ScannerFindings& findings,
                                      const std::filesystem::path& base) {
  auto list = zts::relative_paths(findings.items, base);
  std::ranges::sort(list);
  return list;
}

TEST(PreferredLanguages, ReadsTheListFormat) {
  EXPECT_EQ(read_preferred_languages(
                "(\n    \"de-DE\",\n    \"zh-Hans-CN\",\r\n  \"a b\",\n    \"\u00e9s\"\n)\n"),
            (std::vector<std::string>{"de-DE", "zh-Hans-CN", "\u00e9s"}));
  EXPECT_TRUE(read_preferred_languages("").empty());
}

class LanguageFilesTest : public ::testing::Test {
 protected:
  void lproj(const std::string& folder, std::size_t bytes = 100) {
    fixture_.file(folder + "/Localizable.strings", bytes, zts::days_ago(5));
  }
  ScannerFindings scanWithDefaults(std::optional<std::string> answer) {
    fixture_.temp().write(
        "bin/defaults",
        answer ? "#!/bin/sh\ncat <<'END'\n" + *answer + "END\n" : "#!/bin/sh\nexit 1\n", true);
    fixture_.setVariable("PATH", (fixture_.temp().path() / "bin").string());
    fixture_.environment().runTool = run_with_watchdog;
    return zts::run_family(scan_language_files, fixture_.environment());
  }

  zts::ScanFixture fixture_;
};

TEST_F(LanguageFilesTest, OnlyLanguagesTheUserDoesNotReadAreOffered) {
  const std::string app = "/Applications/Tool.app/Contents/Resources/";
  for (const auto* name : {"Base", "en", "en_GB", "de", "fr", "ja", "zh_CN", "zh-Hant"}) {
    lproj(app + name + ".lproj");
  }
  lproj("/Applications/Utilities/Other.app/Contents/Resources/fr.lproj");
  lproj("/Applications/Shout.APP/Contents/Resources/fr.lproj");
  fixture_.file(app + "it.lproj/empty", 0, zts::days_ago(5));
  lproj("Applications/Mine.app/Contents/Frameworks/Kit.framework/Versions/A/Resources/ru.lproj");
  std::filesystem::create_directory_symlink(
      "A",
      fixture_.home() / "Applications/Mine.app/Contents/Frameworks/Kit.framework/Versions/Current");
  std::filesystem::create_directory_symlink(
      "Versions/Current/Resources",
      fixture_.home() / "Applications/Mine.app/Contents/Frameworks/Kit.framework/Resources");

  const auto findings =
      scanWithDefaults("(\n    \"de-DE\",\n    \"en-US\",\n    \"zh-Hans-CN\"\n)\n");
  std::vector<std::string> found;
  for (const auto& item : findings.items) found.push_back(item.path.string());
  std::ranges::sort(found);
  const auto kit = fixture_.home() / "Applications/Mine.app/Contents/Frameworks/Kit.framework";
  const auto tool = fixture_.root() / "Applications/Tool.app/Contents/Resources";
  std::vector<std::string> expected{(kit / "Resources/ru.lproj").string(),
                                    (kit / "Versions/Current/Resources/ru.lproj").string(),
                                    (tool / "fr.lproj").string(), (tool / "ja.lproj").string()};
  std::ranges::sort(expected);
  EXPECT_EQ(found, expected);
  for (const auto& item : findings.items) {
    EXPECT_EQ(item.risk, kRiskCaution);
    EXPECT_EQ(item.size, 100u);
    EXPECT_EQ(item.label, label("languagePack", {item.path.filename().string()}));
  }
}

TEST_F(LanguageFilesTest, WithoutTheLanguageListOnlyEnglishAndBaseAreKept) {
  for (const auto* name : {"Base", "en-AU", "EN", "de", "English"}) {
    lproj(std::string("/Applications/Tool.app/Contents/Resources/") + name + ".lproj");
  }
  const auto findings = scanWithDefaults(std::nullopt);
  EXPECT_EQ(sorted_paths(findings, fixture_.root()),
            (std::vector<std::string>{"Applications/Tool.app/Contents/Resources/English.lproj",
                                      "Applications/Tool.app/Contents/Resources/de.lproj"}));
}

TEST(CloudCaches, EachClientFolderIsOneItem) {
  zts::ScanFixture fixture;
  fixture.file("Library/Logs/Google/DriveFS/drive.log", 2'000'000, zts::days_ago(1));
  fixture.file(".dropbox.cache/a", 10, zts::days_ago(1));
  fixture.file("Dropbox/.dropbox.cache/b", 20, zts::days_ago(1));
  fixture.file("Library/CloudStorage/OneDrive-Personal/.cache/empty", 0, zts::days_ago(1));
  const auto big = fixture.file("elsewhere/big", 5000, zts::days_ago(1));
  std::filesystem::create_symlink(big, fixture.home() / "Dropbox/.dropbox.cache/link");
  const auto findings = zts::run_family(scan_cloud_caches, fixture.environment());
  ASSERT_EQ(findings.items.size(), 3u);
  EXPECT_EQ(findings.items[0].label, label("cloudCache", {"Dropbox"}));
  EXPECT_EQ(findings.items[1].label, label("cloudCache", {"Dropbox"}));
  EXPECT_EQ(findings.items[1].size, 20u);
  const auto& logs = findings.items[2];
  EXPECT_EQ(logs.label, label("cloudLogs", {"Google Drive"}));
  EXPECT_EQ(logs.risk, kRiskModerate);
  EXPECT_EQ(logs.size, 2'000'000u);
  EXPECT_NEAR(static_cast<double>(logs.modified), static_cast<double>(zts::days_ago(1)), 2);
}

}  // namespace
