// Recognising the copy among duplicates: names made by "duplicate" commands, transient places.

#include <tbb/parallel_for.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>

#include "files/duplicates.h"
#include "files/walker.h"
#include "helpers/home_folders.h"
#include "helpers/path_text.h"
#include "platform/environment.h"

namespace zt::files {
namespace {

constexpr std::array<std::string_view, 6> kCopyWords = {"copy",  "copie", "kopie",
                                                        "copia", "cópia", "kopia"};
constexpr std::array<std::string_view, 5> kCopyPrefixes = {"copy of ", "copie de ", "copia de ",
                                                           "kopie van ", "cópia de "};

bool is_ascii_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_ascii_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_ascii_space(text.back())) text.remove_suffix(1);
  return text;
}

// The file name without its last extension; a name that begins with its only dot is its own
// stem.
std::string_view file_stem(std::string_view path) {
  const auto slash = path.rfind('/');
  const auto name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || name == "..") return name;
  return name.substr(0, dot);
}

std::string lower_case(std::string_view text) {
  std::string lowered;
  icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())))
      .toLower()
      .toUTF8String(lowered);
  return lowered;
}

bool numbered_in_parentheses(std::string_view stem) {
  const auto open = stem.rfind(" (");
  if (open == std::string_view::npos) return false;
  const auto after = stem.substr(open + 2);
  if (after.size() < 2 || after.back() != ')') return false;
  const auto digits = after.substr(0, after.size() - 1);
  return std::all_of(digits.begin(), digits.end(), is_ascii_digit);
}

bool ends_with_copy_word(std::string_view stem) {
  while (!stem.empty() && is_ascii_digit(stem.back())) stem.remove_suffix(1);
  while (!stem.empty() && is_ascii_space(stem.back())) stem.remove_suffix(1);
  for (const auto word : kCopyWords) {
    if (stem.ends_with(word)) {
      const auto before = stem.substr(0, stem.size() - word.size());
      if (before.ends_with(' ') || before.ends_with(" - ")) return true;
    }
  }
  return false;
}

bool lies_below(const std::filesystem::path& path, const std::filesystem::path& root) {
  auto p = path.begin();
  for (auto r = root.begin(); r != root.end(); ++r, ++p) {
    if (r->empty()) continue;  // a trailing separator of the root
    if (p == path.end() || *p != *r) return false;
  }
  return p != path.end();
}

bool is_trash_component(std::string_view component) {
  if (component == "Trash" || component == ".Trash") return true;
  constexpr std::string_view kRecycle = "$recycle.bin";
  return component.size() == kRecycle.size() &&
         std::equal(component.begin(), component.end(), kRecycle.begin(),
                    [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a + 32 : a) == b; });
}

std::filesystem::path canonical_or_same(const std::filesystem::path& path) {
  std::error_code error;
  auto canonical = std::filesystem::canonical(path, error);
  return error ? path : canonical;
}

}  // namespace

bool looks_like_copy(std::string_view path) {
  const std::string lowered = lower_case(helpers::lossy_utf8(file_stem(path)));
  const auto stem = trimmed(lowered);
  if (numbered_in_parentheses(stem) || ends_with_copy_word(stem)) return true;
  return std::any_of(kCopyPrefixes.begin(), kCopyPrefixes.end(),
                     [&](std::string_view prefix) { return stem.starts_with(prefix); });
}

std::vector<std::filesystem::path> transient_roots() {
  std::vector<std::filesystem::path> roots;
  for (const auto& folder : {helpers::home_downloads_dir(), helpers::home_desktop_dir()}) {
    if (folder) roots.push_back(canonical_or_same(*folder));
  }
  const auto tmpdir = platform::environment().variable("TMPDIR");
  roots.push_back(canonical_or_same(tmpdir ? std::filesystem::path(*tmpdir) : "/tmp"));
  return roots;
}

namespace {

bool is_transient(const std::filesystem::path& canonical, const std::string& path,
                  const std::vector<std::filesystem::path>& roots) {
  for (const auto& root : roots) {
    if (lies_below(canonical, root)) return true;
  }
  const std::filesystem::path written(path);
  return std::any_of(written.begin(), written.end(),
                     [](const auto& part) { return is_trash_component(part.native()); });
}

}  // namespace

bool is_transient_location(const std::string& path,
                           const std::vector<std::filesystem::path>& roots) {
  return is_transient(canonical_or_same(path), path, roots);
}

TransientPlaces::TransientPlaces(std::vector<std::filesystem::path> roots,
                                 const std::vector<const std::string*>& files)
    : roots_(std::move(roots)) {
  for (const std::string* file : files) {
    folders_.try_emplace(std::filesystem::path(*file).parent_path().native());
  }
  std::vector<std::pair<const std::string, std::filesystem::path>*> unresolved;
  for (auto& folder : folders_) unresolved.push_back(&folder);
  tbb::parallel_for(std::size_t{0}, unresolved.size(), [&](std::size_t i) {
    std::error_code error;
    unresolved[i]->second = std::filesystem::canonical(unresolved[i]->first, error);
    if (error) unresolved[i]->second.clear();
  });
}

bool TransientPlaces::contains(const std::string& path) const {
  const std::filesystem::path written(path);
  const auto folder = folders_.find(written.parent_path().native());
  if (folder == folders_.end() || folder->second.empty()) {
    return is_transient_location(path, roots_);
  }
  return is_transient(folder->second / written.filename(), path, roots_);
}

std::size_t choose_original(const std::vector<bridge::DuplicateFileData>& files,
                            const std::vector<std::filesystem::path>& roots) {
  return choose_original(
      files, [&](const std::string& path) { return is_transient_location(path, roots); });
}

std::size_t choose_original(const std::vector<bridge::DuplicateFileData>& files,
                            const std::function<bool(const std::string&)>& isTransient) {
  struct Key {
    bool settled;    // not in a transient place
    bool plainName;  // not named like a copy
    std::uint64_t modified;
    const std::string* path;
  };
  // Positive when `a` is the better original.
  auto compare = [](const Key& a, const Key& b) {
    if (a.settled != b.settled) return a.settled ? 1 : -1;
    if (a.plainName != b.plainName) return a.plainName ? 1 : -1;
    if (a.modified != b.modified) return a.modified > b.modified ? 1 : -1;
    if (a.path->size() != b.path->size()) return a.path->size() < b.path->size() ? 1 : -1;
    const int order = a.path->compare(*b.path);
    return order == 0 ? 0 : (order < 0 ? 1 : -1);
  };
  auto keyOf = [&](const bridge::DuplicateFileData& file) {
    return Key{!isTransient(file.path), !looks_like_copy(file.path), file.modified, &file.path};
  };
  std::size_t best = 0;
  Key bestKey = keyOf(files.front());
  for (std::size_t i = 1; i < files.size(); ++i) {
    const Key key = keyOf(files[i]);
    if (compare(key, bestKey) >= 0) {
      best = i;
      bestKey = key;
    }
  }
  return best;
}

}  // namespace zt::files
