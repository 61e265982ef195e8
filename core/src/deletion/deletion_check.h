#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "deletion/path_components.h"

namespace zt::deletion {

// The answer of the deletion check. Every user treats anything but Deletable as a refusal.
enum class DeletionVerdict : std::uint8_t {
  Protected = 0,   // a protected system location, something containing one, not absolute, or
                   // holding a NUL byte
  DataRoot = 1,    // exactly one of the user's fixed data folders
  OwnAppData = 2,  // inside a data folder of this application
  Deletable = 3,
};

// The protected location a path is refused for, or nothing when no system location refuses
// it. A path at or below a protected system root gives that root ("/usr"); a path that is or
// contains the home folder, a protected root, "/home", "/Users" or the home folder of any
// account in the user database gives its own normalised form ("/" for the file-system
// root); a path that does not begin with "/" or that holds a NUL byte gives itself, without
// any look at the file system. Both the path as written and its real path are judged.
std::optional<std::string> protected_system_root(const std::filesystem::path& path);

// The full verdict: protected locations first, then the user's fixed data folders, then the
// data folders of this application.
DeletionVerdict classify_deletion_target(const std::filesystem::path& path);

// Whether that verdict lets the path be removed.
bool is_deletable(const std::filesystem::path& path);

// What `protected_system_root` answers, except that the home folder itself is no protected
// location: for operations that only read below a folder the user chose.
std::optional<std::string> protected_location_to_read(const std::filesystem::path& path);

// True when a search that only reads may enter the folder: the deletion check allows its
// removal, or it is one of the user's content folders (Documents, Desktop, ...), which are
// refused whole but hold the user's own work.
bool may_search_folder(const std::filesystem::path& path);

// The checks above for many paths in a row (one clean): the home folder's forms, every
// account's home folder, the user's data folders and this application's data folder are read
// once, when first needed, and kept for the life of the check; a path judged several times in
// a row is resolved once. Use it from one thread.
class DeletionCheck {
 public:
  DeletionCheck();
  ~DeletionCheck();
  DeletionCheck(const DeletionCheck&) = delete;
  DeletionCheck& operator=(const DeletionCheck&) = delete;

  std::optional<std::string> protected_system_root(const std::filesystem::path& path) const;
  DeletionVerdict classify(const std::filesystem::path& path) const;
  std::optional<std::string> protected_location_to_read(const std::filesystem::path& path) const;
  bool may_search_folder(const std::filesystem::path& path) const;
  std::optional<std::string> refusal_code(const std::filesystem::path& path) const;

  // The checks of `path` that follow judge it by `realPath`, its real path as the caller just
  // found it (from the folder it opened), rather than resolving it again.
  void take_real_path(const std::string& path, const std::string& realPath);

 private:
  struct Places;
  const std::vector<PathComponents>& forms_of(const std::string& path) const;
  const std::vector<PathComponents>& homes() const;
  const std::vector<PathComponents>& account_homes() const;
  const Places& user_places() const;
  std::optional<std::string> protected_location(const std::filesystem::path& path,
                                                bool homeItself) const;
  std::optional<std::string> protected_form(const std::vector<PathComponents>& forms,
                                            bool homeItself) const;

  mutable std::unique_ptr<Places> places_;
};

// True when a folder's name holds this application's name, in any case ("Zelmor Tarvo",
// "zelmor_tarvo"): inside the user's data and cache folders, that folder is this application's.
bool names_this_application(std::string_view name);

// "protected", "dataRoot", "zelmorData", or nothing for Deletable.
std::optional<std::string_view> refusal_code(DeletionVerdict verdict);

// The refusal code of `classify_deletion_target` for the path, as the bridge reports it.
std::optional<std::string> deletion_refusal_code(const std::filesystem::path& path);

// Failure lines of the destructive operations:
// "Blocked: <path> (protected system path under <root>)" and "Blocked: <path> (<code>)".
// A path holding a NUL byte, which names no file, is refused with its own reason instead.
std::string protected_root_refusal_line(std::string_view path, std::string_view root);
std::string refusal_line(std::string_view path, std::string_view refusalCode);
// "Blocked: <path, its NUL written \0> (a NUL byte in the path: no file is named so)".
std::string nul_byte_refusal_line(std::string_view path);

}  // namespace zt::deletion
