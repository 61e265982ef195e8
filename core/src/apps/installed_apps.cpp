#include "apps/installed_apps.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <system_error>
#include <tuple>

#include "apps/app_roots.h"
#include "apps/installed_apps_cache.h"
#include "apps/name_rules.h"
#include "apps/tree_size.h"
#include "command/command_runner.h"
#include "engines/apps_engine.h"
#include "helpers/dir_entries.h"
#include "helpers/home_folders.h"
#include "helpers/path_text.h"
#include "helpers/property_list.h"

namespace zt::apps {
namespace {

namespace fs = std::filesystem;

bool exists_following_links(const fs::path& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0;
}

bool has_app_extension(const fs::path& path) { return path.extension().native() == ".app"; }

// The entry's stem when it is valid UTF-8, else nothing.
std::optional<std::string> utf8_stem(const fs::path& path) {
  const auto stem = path.stem().native();
  if (helpers::lossy_utf8(stem) != stem) return std::nullopt;
  return stem;
}

struct BundleInfo {
  std::string bundleId;
  std::string version;
};

BundleInfo read_bundle_info(const fs::path& bundle) {
  const auto plist = bundle / "Contents" / "Info.plist";
  if (!exists_following_links(plist)) return {};
  const auto parsed = helpers::read_property_list_file(plist);
  if (!parsed || parsed->dict() == nullptr) return {};
  BundleInfo info;
  info.bundleId = parsed->string_at("CFBundleIdentifier").value_or("");
  if (auto shortVersion = parsed->string_at("CFBundleShortVersionString")) {
    info.version = *shortVersion;
  } else {
    info.version = parsed->string_at("CFBundleVersion").value_or("");
  }
  return info;
}

std::optional<std::int64_t> parse_signed(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<std::vector<std::int64_t>> parse_three(std::string_view text, char separator) {
  const auto parts = split(text, std::string_view(&separator, 1));
  if (parts.size() != 3) return std::nullopt;
  std::vector<std::int64_t> numbers;
  for (const auto& part : parts) {
    const auto number = parse_signed(part);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

std::vector<std::string_view> whitespace_parts(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start < text.size()) {
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
    auto end = start;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
    if (end > start) parts.push_back(text.substr(start, end - start));
    start = end;
  }
  return parts;
}

bool is_leap(std::int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

std::int64_t days_before(std::int64_t year, std::int64_t month) {
  static constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::int64_t days = 0;
  for (std::int64_t y = 1970; y < year; ++y) days += is_leap(y) ? 366 : 365;
  for (std::int64_t m = 1; m < month && m <= 12; ++m) {
    days += kMonthDays[m - 1] + (m == 2 && is_leap(year) ? 1 : 0);
  }
  return days;
}

std::optional<std::uint64_t> first_macos_entry_time(const fs::path& bundle) {
  std::error_code error;
  const auto entries = helpers::readable_dir_entries(bundle / "Contents" / "MacOS", error);
  if (entries.empty()) return std::nullopt;
  struct stat status {};
  if (::stat(entries.front().path().c_str(), &status) != 0 || status.st_mtime <= 0) {
    return std::nullopt;
  }
  return static_cast<std::uint64_t>(status.st_mtime);
}

bool caskroom_matches(const std::string& candidate, const std::string& lowerBundleId) {
  for (const auto& caskroom : app_roots().caskrooms) {
    if (!helpers::is_folder(caskroom)) continue;
    std::error_code error;
    for (const auto& entry : helpers::readable_dir_entries(caskroom, error)) {
      const auto name = lower(helpers::lossy_utf8(entry.path().filename().native()));
      if (name == candidate || lowerBundleId.find(name) != std::string::npos) return true;
    }
  }
  return false;
}

bridge::InstalledAppData scan_bundle(const fs::path& bundle) {
  bridge::InstalledAppData app;
  const auto stem = utf8_stem(bundle);
  app.name = stem && !stem->empty() ? *stem : "Unknown";
  auto info = read_bundle_info(bundle);
  app.bundleId = std::move(info.bundleId);
  app.version = std::move(info.version);
  app.size = folder_file_bytes(bundle);
  app.lastUsed = last_used_seconds(bundle);
  app.source = static_cast<std::uint8_t>(app_source(bundle, app.bundleId));
  app.path = bundle.native();
  return app;
}

std::vector<fs::path> application_folders() {
  std::vector<fs::path> folders{app_roots().systemApplications};
  if (const auto home = helpers::home_dir()) folders.push_back(*home / "Applications");
  return folders;
}

}  // namespace

void scan_application_folder(const fs::path& folder, std::vector<bridge::InstalledAppData>& apps) {
  std::error_code error;
  for (const auto& entry : helpers::readable_dir_entries(folder, error)) {
    if (has_app_extension(entry.path()) && helpers::is_folder(entry.path())) {
      apps.push_back(scan_bundle(entry.path()));
    }
  }
}

std::vector<bridge::InstalledAppData> scan_application_folders() {
  std::vector<bridge::InstalledAppData> apps;
  scan_application_folder(app_roots().systemApplications, apps);
  if (const auto home = helpers::home_dir(); home && helpers::is_folder(*home / "Applications")) {
    scan_application_folder(*home / "Applications", apps);
  }
  std::stable_sort(apps.begin(), apps.end(),
                   [](const auto& a, const auto& b) { return lower(a.name) < lower(b.name); });
  return apps;
}

std::vector<InstalledAppIdentity> enumerate_app_bundle_ids() {
  std::vector<InstalledAppIdentity> identities;
  for (const auto& folder : application_folders()) {
    std::error_code error;
    for (const auto& entry : helpers::readable_dir_entries(folder, error)) {
      if (!has_app_extension(entry.path())) continue;
      InstalledAppIdentity identity;
      identity.name = utf8_stem(entry.path()).value_or("");
      const auto parsed =
          helpers::read_property_list_file(entry.path() / "Contents" / "Info.plist");
      if (parsed) identity.bundleId = parsed->string_at("CFBundleIdentifier").value_or("");
      identity.path = entry.path().native();
      if (identity.name.empty() && identity.bundleId.empty()) continue;
      identities.push_back(std::move(identity));
    }
  }
  return identities;
}

std::optional<std::uint64_t> parse_mdls_date(std::string_view text) {
  const auto parts = whitespace_parts(text);
  if (parts.size() < 2) return std::nullopt;
  const auto date = parse_three(parts[0], '-');
  const auto time = parse_three(parts[1], ':');
  if (!date || !time) return std::nullopt;
  const auto [year, month, day] = std::tuple((*date)[0], (*date)[1], (*date)[2]);
  const auto seconds = (days_before(year, month) + day - 1) * 86400 + (*time)[0] * 3600 +
                       (*time)[1] * 60 + (*time)[2];
  if (seconds <= 0) return std::nullopt;
  return static_cast<std::uint64_t>(seconds);
}

std::optional<std::uint64_t> last_used_seconds(const fs::path& bundle) {
  const auto run = command::command_runner().run(
      command::Command("mdls", {"-name", "kMDItemLastUsedDate", "-raw", bundle.native()}));
  if (!run) return std::nullopt;
  const auto text = trim(helpers::lossy_utf8(run->stdoutBytes));
  if (text.empty() || text == "(null)") return first_macos_entry_time(bundle);
  return parse_mdls_date(text);
}

AppSource app_source(const fs::path& bundle, const std::string& bundleId) {
  if (exists_following_links(bundle / "Contents" / "_MASReceipt" / "receipt")) {
    return AppSource::AppStore;
  }
  auto candidate = lower(utf8_stem(bundle).value_or(""));
  std::replace(candidate.begin(), candidate.end(), ' ', '-');
  if (caskroom_matches(candidate, lower(bundleId))) return AppSource::Homebrew;
  return AppSource::Direct;
}

}  // namespace zt::apps
