#include "deletion/deletion_check.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "bridge/data_folder.h"
#include "deletion/account_homes.h"
#include "deletion/path_components.h"
#include "deletion/user_data_folders.h"
#include "helpers/home_folders.h"
#include "helpers/no_follow_open.h"
#include "helpers/path_text.h"

namespace zt::deletion {
namespace {

// The system locations a deletion never touches. The order decides which root is reported.
constexpr std::array<std::string_view, 27> kProtectedRoots{
    // macOS
    "/System", "/Applications", "/Library/Apple", "/Library/SystemConfiguration", "/private/var/db",
    "/private/var/protected", "/private/etc", "/etc", "/usr", "/bin", "/sbin", "/cores",
    // Linux; debconf's database and apt's state live under /var/cache
    "/boot", "/dev", "/proc", "/sys", "/run", "/lib", "/lib32", "/lib64", "/libx32", "/var/lib",
    "/var/cache/debconf", "/var/cache/apt", "/srv", "/opt", "/snap"};

constexpr std::string_view kOwnNameFragment = "zelmor";

// The path as written, then its real path when it has one.
std::vector<PathComponents> path_forms(const std::string& path) {
  std::vector<PathComponents> forms{split_components(path)};
  if (auto real = helpers::real_path(path)) {
    forms.push_back(split_components(*real));
  }
  return forms;
}

bool is_absolute_text(const std::string& path) { return !path.empty() && path.front() == '/'; }

// A path holding a NUL byte names no file (the system would act on the part before it).
bool names_no_place(const std::string& path) {
  return !is_absolute_text(path) || helpers::holds_nul_byte(path);
}

// The home folder as written and as resolved: a path containing either is refused.
std::vector<PathComponents> home_forms() {
  const auto home = helpers::home_dir_from_env();
  if (!home) {
    return {};
  }
  auto forms = path_forms(home->native());
  if (forms.size() == 2 && forms[0] == forms[1]) {
    forms.pop_back();
  }
  return forms;
}

const std::vector<PathComponents>& protected_root_components() {
  static const auto roots = [] {
    std::vector<PathComponents> split;
    for (const auto root : kProtectedRoots) split.push_back(split_components(root));
    return split;
  }();
  return roots;
}

std::optional<std::string> root_below(const std::vector<PathComponents>& forms) {
  const auto& roots = protected_root_components();
  for (std::size_t i = 0; i < roots.size(); ++i) {
    for (const auto& form : forms) {
      if (starts_with_components(form, roots[i])) {
        return std::string(kProtectedRoots[i]);
      }
    }
  }
  return std::nullopt;
}

// The data folder the user interface handed over, wherever it lies.
std::optional<PathComponents> own_data_folder() {
  const auto folder = bridge::stored_data_folder();
  if (!folder || !is_absolute_text(*folder)) {
    return std::nullopt;
  }
  return split_components(*folder);
}

bool inside_own_app_data(const PathComponents& form,
                         const std::vector<PathComponents>& containers) {
  for (const auto& container : containers) {
    if (form.size() > container.size() && starts_with_components(form, container)) {
      const auto& name = form[container.size()];
      if (name != ".." && names_this_application(name)) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

// Each place is read when a check first needs it.
struct DeletionCheck::Places {
  std::optional<std::vector<PathComponents>> homes;
  std::optional<std::vector<PathComponents>> accountHomes;
  std::optional<std::vector<UserDataFolders>> dataFolders;
  std::optional<PathComponents> ownFolder;
  // The last path judged and its forms: the checks of one path in a row resolve it once.
  std::string lastPath;
  std::vector<PathComponents> lastForms;
};

DeletionCheck::DeletionCheck() : places_(std::make_unique<Places>()) {}
DeletionCheck::~DeletionCheck() = default;

const std::vector<PathComponents>& DeletionCheck::forms_of(const std::string& path) const {
  if (places_->lastForms.empty() || places_->lastPath != path) {
    places_->lastForms = path_forms(path);
    places_->lastPath = path;
  }
  return places_->lastForms;
}

void DeletionCheck::take_real_path(const std::string& path, const std::string& realPath) {
  places_->lastForms = {split_components(path), split_components(realPath)};
  places_->lastPath = path;
}

const std::vector<PathComponents>& DeletionCheck::homes() const {
  if (!places_->homes) places_->homes = home_forms();
  return *places_->homes;
}

const std::vector<PathComponents>& DeletionCheck::account_homes() const {
  if (!places_->accountHomes) places_->accountHomes = account_home_forms();
  return *places_->accountHomes;
}

const DeletionCheck::Places& DeletionCheck::user_places() const {
  if (!places_->dataFolders) {
    places_->dataFolders.emplace();
    for (const auto& home : homes()) {
      places_->dataFolders->push_back(user_data_folders(join_components(home)));
    }
    places_->ownFolder = own_data_folder();
  }
  return *places_;
}

std::optional<std::string> DeletionCheck::protected_location(const std::filesystem::path& path,
                                                             bool homeItself) const {
  const auto& text = path.native();
  if (names_no_place(text)) {
    return text;
  }
  return protected_form(forms_of(text), homeItself);
}

// A form that contains a protected root, a users' home holder, an account's home folder or
// the home folder is itself protected. Without `homeItself` the home folder itself is left to
// the data-folder rules.
std::optional<std::string> DeletionCheck::protected_form(const std::vector<PathComponents>& forms,
                                                         bool homeItself) const {
  if (auto root = root_below(forms)) {
    return root;
  }
  const auto& ownHomes = homes();
  for (const auto& form : forms) {
    const bool spared = !homeItself && std::ranges::find(ownHomes, form) != ownHomes.end();
    const auto holds = [&](const PathComponents& inner) {
      return starts_with_components(inner, form) && !(spared && inner == form);
    };
    if (std::ranges::any_of(protected_root_components(), holds) ||
        std::ranges::any_of(ownHomes, holds) || std::ranges::any_of(account_homes(), holds)) {
      return join_components(form);
    }
  }
  return std::nullopt;
}

std::optional<std::string> DeletionCheck::protected_system_root(
    const std::filesystem::path& path) const {
  return protected_location(path, true);
}

DeletionVerdict DeletionCheck::classify(const std::filesystem::path& path) const {
  if (names_no_place(path.native())) {
    return DeletionVerdict::Protected;
  }
  const auto& forms = forms_of(path.native());
  if (protected_form(forms, false)) {
    return DeletionVerdict::Protected;
  }
  const auto& places = user_places();
  for (const auto& form : forms) {
    for (const auto& set : *places.dataFolders) {
      if (std::ranges::find(set.roots, form) != set.roots.end()) {
        return DeletionVerdict::DataRoot;
      }
    }
    for (const auto& set : *places.dataFolders) {
      if (inside_own_app_data(form, set.containers)) {
        return DeletionVerdict::OwnAppData;
      }
    }
    if (places.ownFolder && starts_with_components(form, *places.ownFolder)) {
      return DeletionVerdict::OwnAppData;
    }
  }
  return DeletionVerdict::Deletable;
}

std::optional<std::string> DeletionCheck::protected_location_to_read(
    const std::filesystem::path& path) const {
  return protected_location(path, false);
}

bool DeletionCheck::may_search_folder(const std::filesystem::path& path) const {
  const auto verdict = classify(path);
  if (verdict != DeletionVerdict::DataRoot) {
    return verdict == DeletionVerdict::Deletable;
  }
  const auto& forms = forms_of(path.native());
  for (const auto& home : homes()) {
    for (const auto& folder : user_content_folders(join_components(home))) {
      if (std::ranges::find(forms, split_components(folder.native())) != forms.end()) {
        return true;
      }
    }
  }
  return false;
}

std::optional<std::string> DeletionCheck::refusal_code(const std::filesystem::path& path) const {
  if (auto code = deletion::refusal_code(classify(path))) {
    return std::string(*code);
  }
  return std::nullopt;
}

std::optional<std::string> protected_system_root(const std::filesystem::path& path) {
  return DeletionCheck().protected_system_root(path);
}

DeletionVerdict classify_deletion_target(const std::filesystem::path& path) {
  return DeletionCheck().classify(path);
}

bool is_deletable(const std::filesystem::path& path) {
  return classify_deletion_target(path) == DeletionVerdict::Deletable;
}

std::optional<std::string> protected_location_to_read(const std::filesystem::path& path) {
  return DeletionCheck().protected_location_to_read(path);
}

bool may_search_folder(const std::filesystem::path& path) {
  return DeletionCheck().may_search_folder(path);
}

bool names_this_application(std::string_view name) {
  auto text = helpers::lossy_utf8(name);
  for (auto& c : text) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return text.find(kOwnNameFragment) != std::string::npos;
}

std::optional<std::string_view> refusal_code(DeletionVerdict verdict) {
  switch (verdict) {
    case DeletionVerdict::Protected:
      return "protected";
    case DeletionVerdict::DataRoot:
      return "dataRoot";
    case DeletionVerdict::OwnAppData:
      return "zelmorData";
    case DeletionVerdict::Deletable:
      break;
  }
  return std::nullopt;
}

std::optional<std::string> deletion_refusal_code(const std::filesystem::path& path) {
  return DeletionCheck().refusal_code(path);
}

std::string protected_root_refusal_line(std::string_view path, std::string_view root) {
  if (helpers::holds_nul_byte(path)) return nul_byte_refusal_line(path);
  std::string line = "Blocked: ";
  line.append(helpers::shown_path(path))
      .append(" (protected system path under ")
      .append(root)
      .append(")");
  return line;
}

std::string nul_byte_refusal_line(std::string_view path) {
  // The NUL is written "\0": no escaped name holds a lone backslash, so the line reads as no
  // other path does.
  std::string shown;
  for (const char c : helpers::shown_path(path)) {
    if (c == '\0') {
      shown += "\\0";
    } else {
      shown.push_back(c);
    }
  }
  return "Blocked: " + shown + " (a NUL byte in the path: no file is named so)";
}

std::string refusal_line(std::string_view path, std::string_view refusalCode) {
  if (helpers::holds_nul_byte(path)) return nul_byte_refusal_line(path);
  std::string line = "Blocked: ";
  line.append(helpers::shown_path(path)).append(" (").append(refusalCode).append(")");
  return line;
}

}  // namespace zt::deletion
