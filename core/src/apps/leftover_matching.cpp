#include "apps/leftover_matching.h"

#include <algorithm>

#include "apps/name_rules.h"

namespace zt::apps {
namespace {

constexpr std::size_t kMinSearchableNameCharacters = 4;
constexpr std::size_t kMinSearchableBundleIdDots = 2;

std::size_t character_count(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string without_spaces(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c != ' ') out += c;
  }
  return out;
}

std::string spaces_as_dashes(std::string_view text) {
  std::string out(text);
  std::replace(out.begin(), out.end(), ' ', '-');
  return out;
}

}  // namespace

LeftoverQuery make_leftover_query(std::string bundleId, std::string appName,
                                  std::vector<InstalledAppIdentity> identities) {
  LeftoverQuery query;
  query.sharedWords = shared_name_words(identities, bundleId, appName);
  query.targetWindowClass = target_identity(identities, bundleId, appName).windowClass;
  query.bundleId = std::move(bundleId);
  query.appName = std::move(appName);
  query.identities = std::move(identities);
  return query;
}

IdentityMatch identity_match(std::string_view name, const InstalledAppIdentity& identity) {
  const auto s = lower(name_stem(trim(name)));
  if (s.empty()) return {};
  const auto ib = lower_trimmed(identity.bundleId);
  const auto iw = lower_trimmed(identity.windowClass);
  const auto ns = normalize_name(s);
  IdentityMatch best;
  const auto hold = [&best](std::size_t score) {
    best.matched = true;
    best.score = std::max(best.score, score);
  };
  if (!ib.empty()) {
    if (starts_with_word(s, ib)) hold(ib.size());
    const auto dot = ib.rfind('.');
    if (dot != std::string::npos && dot + 1 < ib.size()) {
      const auto tail = ib.substr(dot + 1);
      if (s == tail || ns == normalize_name(tail)) hold(tail.size());
    }
    const auto nb = normalize_name(ib);
    if (!nb.empty() && nb == ns) hold(nb.size());
  }
  if (!iw.empty() && iw != ib) {
    if (starts_with_word(s, iw)) hold(iw.size());
    const auto nw = normalize_name(iw);
    if (!nw.empty() && nw == ns) hold(nw.size());
  }
  const auto nn = normalize_name(identity.name);
  if (!nn.empty() && nn == ns) hold(nn.size());
  return best;
}

bool is_same_application(const InstalledAppIdentity& identity, std::string_view bundleId,
                         std::string_view appName) {
  const auto id = lower_trimmed(bundleId);
  if (!id.empty() && id == lower_trimmed(identity.bundleId)) return true;
  const auto name = normalize_name(appName);
  return !name.empty() && name == normalize_name(identity.name);
}

InstalledAppIdentity target_identity(const std::vector<InstalledAppIdentity>& identities,
                                     const std::string& bundleId, const std::string& appName) {
  InstalledAppIdentity target{appName, bundleId, {}, {}};
  const auto id = lower_trimmed(bundleId);
  if (id.empty()) return target;
  for (const auto& identity : identities) {
    if (lower_trimmed(identity.bundleId) == id) {
      target.windowClass = identity.windowClass;
      target.path = identity.path;
      break;
    }
  }
  return target;
}

bool claimed_by_other_application(const std::vector<InstalledAppIdentity>& identities,
                                  std::string_view name, const std::string& bundleId,
                                  const std::string& appName) {
  const auto target = identity_match(name, target_identity(identities, bundleId, appName));
  for (const auto& identity : identities) {
    if (is_same_application(identity, bundleId, appName)) continue;
    const auto other = identity_match(name, identity);
    if (other.matched && (!target.matched || other.score >= target.score)) return true;
  }
  return false;
}

std::vector<std::string> shared_name_words(const std::vector<InstalledAppIdentity>& identities,
                                           std::string_view bundleId, std::string_view appName) {
  const auto words = significant_words(appName);
  std::vector<std::string> shared;
  if (words.empty()) return shared;
  for (const auto& identity : identities) {
    if (is_same_application(identity, bundleId, appName)) continue;
    const auto theirs = significant_words(identity.name);
    for (const auto& word : words) {
      const bool common = std::find(theirs.begin(), theirs.end(), word) != theirs.end();
      if (common && std::find(shared.begin(), shared.end(), word) == shared.end()) {
        shared.push_back(word);
      }
    }
  }
  return shared;
}

bool is_searchable_bundle_id(std::string_view lowerTrimmedBundleId) {
  return static_cast<std::size_t>(
             std::count(lowerTrimmedBundleId.begin(), lowerTrimmedBundleId.end(), '.')) >=
         kMinSearchableBundleIdDots;
}

bool is_searchable_app_name(std::string_view lowerTrimmedName) {
  return character_count(lowerTrimmedName) >= kMinSearchableNameCharacters;
}

bool names_bundle_id(std::string_view lowerName, std::string_view bundleId) {
  const auto id = lower_trimmed(bundleId);
  return is_searchable_bundle_id(id) && contains_word(lowerName, id);
}

bool names_application(std::string_view lowerName, std::string_view appName) {
  const auto name = lower_trimmed(appName);
  return is_searchable_app_name(name) && contains_word(lowerName, name);
}

bool matches_leftover_name(const LeftoverQuery& query, std::string_view name) {
  if (is_reserved_folder_name(lower_trimmed(name))) return false;
  const auto l = lower(name);
  const auto a = lower(query.appName);
  const auto byName = [&] {
    if (trim(a).empty()) return false;
    if (names_application(l, a)) return true;
    const auto normalizedApp = normalize_name(query.appName);
    if (!normalizedApp.empty() && normalizedApp == normalize_name(name_stem(name))) return true;
    if (is_searchable_app_name(lower_trimmed(a)) &&
        (contains_word(l, without_spaces(a)) || contains_word(l, spaces_as_dashes(a)))) {
      return true;
    }
    const auto whole = normalize_name(name);
    if (!whole.empty()) {
      for (const auto& word : significant_words(query.appName)) {
        if (std::find(query.sharedWords.begin(), query.sharedWords.end(), word) !=
            query.sharedWords.end()) {
          continue;
        }
        if (word == whole || starts_with_word(l, word)) return true;
      }
    }
    return false;
  };
  const auto byWindowClass = [&] {
    return !trim(query.targetWindowClass).empty() &&
           identity_match(name, InstalledAppIdentity{{}, {}, query.targetWindowClass, {}}).matched;
  };
  const bool candidate = names_bundle_id(l, query.bundleId) || byName() || byWindowClass();
  return candidate &&
         !claimed_by_other_application(query.identities, name, query.bundleId, query.appName);
}

}  // namespace zt::apps
