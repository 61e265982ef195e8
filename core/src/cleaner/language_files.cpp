// Localisation folders of installed application bundles in languages the user does not read.
#include "cleaner/language_files.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <chrono>

#include "cleaner/category_scanners.h"
#include "cleaner/scanner_helpers.h"
#include "cleaner/text_helpers.h"

namespace zt::cleaner {
namespace fs = std::filesystem;

namespace {

constexpr std::chrono::seconds kLanguageQueryLimit{30};

struct KeptLanguage {
  std::string lower;
  std::string base;
};

std::string language_base(const std::string& lower) {
  return lower.substr(0, lower.find_first_of("_-"));
}

KeptLanguage kept(std::string_view identifier) {
  auto lower = unicode_lower(identifier);
  return {lower, language_base(lower)};
}

std::vector<fs::path> folder_entries(const fs::path& folder) {
  std::vector<fs::path> entries;
  std::error_code error;
  fs::directory_iterator it(folder, error);
  for (; !error && it != fs::directory_iterator(); it.increment(error))
    entries.push_back(it->path());
  return entries;
}

bool is_language_character(char32_t c) { return c == U'-' || u_isalnum(static_cast<UChar32>(c)); }

class LanguageScan {
 public:
  explicit LanguageScan(std::vector<KeptLanguage> keep) : keep_(std::move(keep)) {}

  void scan_resources(const fs::path& folder) {
    if (!is_folder(folder)) return;
    for (const auto& entry : folder_entries(folder)) {
      if (!is_folder(entry)) continue;
      const auto name = entry.filename().string();
      if (!name.ends_with(".lproj")) continue;
      const auto lang = name.substr(0, name.size() - 6);
      const auto lower = ascii_lower(lang);
      if (lower == "base") continue;
      const auto base = language_base(lower);
      if (std::ranges::any_of(keep_, [&](const KeptLanguage& keep) {
            return lower == keep.lower || base == keep.base;
          })) {
        continue;
      }
      const auto size = folder_size_and_newest(entry);
      if (!qualifies(size, std::nullopt)) continue;
      items_.push_back(make_item(entry, label("languagePack", {name}), kRiskCaution, size));
    }
  }

  void scan_application(const fs::path& application) {
    scan_resources(application / "Contents/Resources");
    const auto frameworks = application / "Contents/Frameworks";
    if (!is_folder(frameworks)) return;
    for (const auto& framework : folder_entries(frameworks)) {
      if (!is_folder(framework)) continue;
      scan_resources(framework / "Resources");
      scan_resources(framework / "Versions/Current/Resources");
    }
  }

  std::vector<JunkItem> take() { return std::move(items_); }

 private:
  std::vector<KeptLanguage> keep_;
  std::vector<JunkItem> items_;
};

}  // namespace

std::vector<std::string> read_preferred_languages(std::string_view output) {
  std::vector<std::string> languages;
  for (auto line : split_text(output, '\n')) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    auto text = decode_utf8(line);
    const auto strip = [](char32_t c) {
      return is_unicode_white_space(c) || c == U'"' || c == U'(' || c == U')' || c == U',';
    };
    while (!text.empty() && strip(text.front())) text.erase(text.begin());
    while (!text.empty() && strip(text.back())) text.pop_back();
    if (text.empty() || !std::ranges::all_of(text, is_language_character)) continue;
    languages.push_back(encode_utf8(text));
  }
  return languages;
}

ScannerFindings scan_language_files(const CategoryScanContext& context) {
  const auto& environment = context.environment;
  std::vector<KeptLanguage> keep{kept("en"), kept("Base")};
  if (const auto defaults = environment.locate_tool("defaults"); defaults && environment.runTool) {
    const auto outcome =
        environment.runTool(*defaults, {"read", "-g", "AppleLanguages"}, kLanguageQueryLimit);
    if (const auto* output = std::get_if<WatchdogOutput>(&outcome); output && output->succeeded()) {
      for (const auto& language : read_preferred_languages(output->stdoutBytes)) {
        keep.push_back(kept(language));
      }
    }
  }
  LanguageScan scan(std::move(keep));
  std::vector<fs::path> folders{environment.system("/Applications")};
  if (const auto own = environment.in_home("Applications")) folders.push_back(*own);
  for (const auto& folder : folders) {
    if (!is_folder(folder)) continue;
    for (const auto& entry : folder_entries(folder)) {
      if (entry.extension() == ".app" && is_folder(entry)) scan.scan_application(entry);
    }
  }
  return {scan.take(), {}};
}

}  // namespace zt::cleaner
