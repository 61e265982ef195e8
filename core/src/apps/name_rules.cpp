#include "apps/name_rules.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "helpers/orders.h"

namespace zt::apps {
namespace {

constexpr std::array<std::string_view, 82> kReservedFolderNames{"microsoft",
                                                                "google",
                                                                "apple",
                                                                "apple computer",
                                                                "mozilla",
                                                                "adobe",
                                                                "oracle",
                                                                "intel",
                                                                "nvidia",
                                                                "nvidia corporation",
                                                                "amd",
                                                                "realtek",
                                                                "sun",
                                                                "java",
                                                                "jetbrains",
                                                                "vmware",
                                                                "citrix",
                                                                "packages",
                                                                "programs",
                                                                "temp",
                                                                "tmp",
                                                                "cache",
                                                                "caches",
                                                                "common files",
                                                                "crashdumps",
                                                                "connecteddevicesplatform",
                                                                "publishers",
                                                                "windows",
                                                                "windowsapps",
                                                                "comms",
                                                                "history",
                                                                "inetcache",
                                                                "iconcache",
                                                                "d3dscache",
                                                                "application support",
                                                                "preferences",
                                                                "logs",
                                                                "containers",
                                                                "group containers",
                                                                "saved application state",
                                                                "fonts",
                                                                "bin",
                                                                "lib",
                                                                "share",
                                                                "local",
                                                                "config",
                                                                "applications",
                                                                "autostart",
                                                                "backgrounds",
                                                                "desktop-directories",
                                                                "dconf",
                                                                "environment.d",
                                                                "flatpak",
                                                                "fontconfig",
                                                                "gnome-session",
                                                                "gnome-settings-daemon",
                                                                "gnome-shell",
                                                                "gtk-2.0",
                                                                "gtk-3.0",
                                                                "gtk-4.0",
                                                                "gvfs-metadata",
                                                                "icons",
                                                                "keyrings",
                                                                "menus",
                                                                "mime",
                                                                "mimeapps.list",
                                                                "pipewire",
                                                                "pulse",
                                                                "recently-used.xbel",
                                                                "sounds",
                                                                "systemd",
                                                                "themes",
                                                                "thumbnails",
                                                                "trash",
                                                                "user-dirs.dirs",
                                                                "user-dirs.locale",
                                                                "var",
                                                                "wireplumber",
                                                                "evolution",
                                                                "ssh",
                                                                "gnupg",
                                                                "pki"};

constexpr std::array<std::string_view, 86> kGenericNameWords{
    "version",   "edition",  "editor",      "professional", "community",    "enterprise",
    "standard",  "premium",  "ultimate",    "basic",        "free",         "trial",
    "beta",      "alpha",    "preview",     "setup",        "installer",    "install",
    "uninstall", "software", "application", "applications", "program",      "programs",
    "launcher",  "desktop",  "client",      "server",       "studio",       "visual",
    "user",      "users",    "machine",     "tools",        "toolkit",      "suite",
    "pack",      "package",  "plus",        "home",         "update",       "updater",
    "service",   "services", "system",      "manager",      "player",       "viewer",
    "reader",    "browser",  "helper",      "runtime",      "framework",    "library",
    "driver",    "drivers",  "utility",     "utilities",    "release",      "build",
    "media",     "x64",      "x86",         "win32",        "win64",        "amd64",
    "arm64",     "bit",      "the",         "and",          "for",          "inc",
    "ltd",       "llc",      "gmbh",        "corp",         "corporation",  "company",
    "team",      "project",  "foundation",  "systems",      "technologies", "technology",
    "labs",      "group"};

constexpr std::array<std::string_view, 31> kKnownVendors{
    "microsoft", "google",    "apple",    "mozilla",  "adobe",   "oracle", "apache",   "intel",
    "nvidia",    "realtek",   "dell",     "lenovo",   "asus",    "acer",   "hewlett",  "packard",
    "logitech",  "canon",     "epson",    "brother",  "samsung", "sony",   "cisco",    "vmware",
    "citrix",    "jetbrains", "autodesk", "symantec", "mcafee",  "avast",  "kaspersky"};

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& list, std::string_view word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

// One code point of `text` at `offset`, advancing it; invalid bytes read as U+FFFD.
UChar32 next_code_point(std::string_view text, std::size_t& offset) {
  UChar32 c = 0;
  auto index = static_cast<int32_t>(offset);
  U8_NEXT(text.data(), index, static_cast<int32_t>(text.size()), c);
  offset = static_cast<std::size_t>(index);
  return c < 0 ? 0xFFFD : c;
}

// The code point that ends just before `offset`.
UChar32 previous_code_point(std::string_view text, std::size_t offset) {
  UChar32 c = 0;
  auto index = static_cast<int32_t>(offset);
  U8_PREV(text.data(), 0, index, c);
  return c < 0 ? 0xFFFD : c;
}

bool is_numeric(UChar32 c) {
  const auto type = u_charType(c);
  return type == U_DECIMAL_DIGIT_NUMBER || type == U_LETTER_NUMBER || type == U_OTHER_NUMBER;
}

bool is_alphanumeric(UChar32 c) { return u_isUAlphabetic(c) || is_numeric(c); }

// Maximal runs of alphanumeric characters, as they stand.
std::vector<std::string> alphanumeric_runs(std::string_view text) {
  std::vector<std::string> runs;
  std::string current;
  for (std::size_t offset = 0; offset < text.size();) {
    const auto start = offset;
    const auto c = next_code_point(text, offset);
    if (is_alphanumeric(c)) {
      current.append(text.substr(start, offset - start));
    } else if (!current.empty()) {
      runs.push_back(std::move(current));
      current.clear();
    }
  }
  if (!current.empty()) runs.push_back(std::move(current));
  return runs;
}

std::size_t code_point_count(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t offset = 0; offset < text.size(); ++count) next_code_point(text, offset);
  return count;
}

bool all_numeric(std::string_view text) {
  for (std::size_t offset = 0; offset < text.size();) {
    if (!is_numeric(next_code_point(text, offset))) return false;
  }
  return true;
}

bool alphanumeric_at(std::string_view text, std::size_t offset) {
  return offset < text.size() && is_alphanumeric(next_code_point(text, offset));
}

}  // namespace

std::string composed(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status)) return std::string(text);
  const auto source = icu::UnicodeString::fromUTF8(
      icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  const icu::UnicodeString normal = nfc->normalize(source, status);
  if (U_FAILURE(status)) return std::string(text);
  std::string out;
  normal.toUTF8String(out);
  return out;
}

std::string lower(std::string_view text) { return composed(helpers::lower_case(text)); }

std::string trim(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    auto offset = begin;
    if (!u_isUWhiteSpace(next_code_point(text, offset))) break;
    begin = offset;
  }
  std::size_t end = text.size();
  while (end > begin) {
    auto index = static_cast<int32_t>(end);
    UChar32 c = 0;
    U8_PREV(text.data(), static_cast<int32_t>(begin), index, c);
    if (c < 0 || !u_isUWhiteSpace(c)) break;
    end = static_cast<std::size_t>(index);
  }
  return std::string(text.substr(begin, end - begin));
}

std::string lower_trimmed(std::string_view text) { return lower(trim(text)); }

std::string normalize_name(std::string_view text) {
  std::string kept;
  for (const auto& run : alphanumeric_runs(composed(text))) kept += run;
  return lower(kept);
}

std::vector<std::string> significant_words(std::string_view text) {
  std::vector<std::string> words;
  for (const auto& run : alphanumeric_runs(composed(text))) {
    auto word = lower(run);
    if (code_point_count(word) < 4 || all_numeric(word)) continue;
    if (listed(kGenericNameWords, word) || listed(kKnownVendors, word)) continue;
    words.push_back(std::move(word));
  }
  return words;
}

bool starts_with_word(std::string_view text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  return text.size() == prefix.size() || !alphanumeric_at(text, prefix.size());
}

bool contains_word(std::string_view text, std::string_view needle) {
  if (needle.empty()) return false;
  for (auto at = text.find(needle); at != std::string_view::npos; at = text.find(needle, at + 1)) {
    const bool openBefore = at == 0 || !is_alphanumeric(previous_code_point(text, at));
    const bool openAfter = !alphanumeric_at(text, at + needle.size());
    if (openBefore && openAfter) return true;
  }
  return false;
}

std::string name_stem(std::string_view name) {
  if (name.size() > 6 && name.ends_with(".plist")) {
    return std::string(name.substr(0, name.size() - 6));
  }
  if (name.size() > 11 && (name.ends_with(".savedState") || name.ends_with(".savedstate"))) {
    return std::string(name.substr(0, name.size() - 11));
  }
  return std::string(name);
}

bool is_reserved_folder_name(std::string_view lowerTrimmedName) {
  return listed(kReservedFolderNames, lowerTrimmedName);
}

std::string capitalize_first(std::string_view text) {
  if (text.empty()) return {};
  std::size_t offset = 0;
  next_code_point(text, offset);
  std::string head;
  icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(offset)))
      .toUpper(icu::Locale::getRoot())
      .toUTF8String(head);
  return head + std::string(text.substr(offset));
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (auto at = text.find(separator); at != std::string_view::npos;
       at = text.find(separator, start)) {
    parts.emplace_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  parts.emplace_back(text.substr(start));
  return parts;
}

}  // namespace zt::apps
