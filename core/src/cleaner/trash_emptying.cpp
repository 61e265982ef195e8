#include "cleaner/trash_emptying.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>
#include <variant>

#include "helpers/dir_entries.h"
#include "helpers/no_follow_open.h"
#include "helpers/path_text.h"
#include "helpers/unique_fd.h"
#include "platform/linux/freedesktop_trash.h"

namespace zt::cleaner {
namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 3> kTrashParts{"files", "info", "expunged"};

// Why a trash folder, or a part of it, is refused: a line for the log and a code for the
// interface.
struct Refusal {
  std::string line;
  std::string code;
};

Refusal refusal_of(const fs::path& folder, int error) {
  const auto shown = helpers::shown_name(folder);
  if (error == ELOOP || error == ENOTDIR)
    return {shown + " is a link or not a folder", "linkOrNotFolder"};
  return {shown + " " + std::strerror(error),
          error == EACCES || error == EPERM ? "noPermission" : "notOpened"};
}

// One trash folder and its parts, opened without following a link; a refusal otherwise.
struct OpenedTrash {
  helpers::UniqueFd folder;
  std::array<helpers::UniqueFd, kTrashParts.size()> parts;  // invalid where a part is missing
};

std::variant<OpenedTrash, Refusal, std::monostate> open_trash(const platform::TrashFolder& trash) {
  const std::array<fs::path, 1> trusted{trash.trusted};
  auto folder = helpers::open_folder_no_follow(trash.folder, trusted, O_RDONLY);
  if (!folder) {
    if (folder.error() == ENOENT) return std::monostate{};
    return refusal_of(trash.folder, folder.error());
  }
  struct stat status {};
  if (::fstat(folder.value().get(), &status) != 0 || status.st_uid != ::getuid()) {
    return Refusal{helpers::shown_name(trash.folder) + " does not belong to you", "notYours"};
  }
  OpenedTrash opened{std::move(folder.value()), {}};
  for (std::size_t i = 0; i < kTrashParts.size(); ++i) {
    opened.parts[i] = helpers::UniqueFd(::openat(opened.folder.get(), kTrashParts[i],
                                                 O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!opened.parts[i].valid() && errno != ENOENT) {
      return refusal_of(trash.folder / kTrashParts[i], errno);
    }
  }
  return opened;
}

std::vector<std::string> paths_in(const fs::path& folder, const std::vector<std::string>& names) {
  std::vector<std::string> paths;
  paths.reserve(names.size());
  for (const auto& name : names) paths.push_back((folder / name).string());
  return paths;
}

// The records in info/ whose entry in files/ is gone; a record of an entry that stayed stays.
std::vector<std::string> orphaned_records(const OpenedTrash& trash) {
  std::vector<std::string> names;
  const int files = trash.parts[0].get();
  for (auto& name : helpers::entry_names_at(trash.parts[1].get())) {
    std::string_view entry = name;
    if (entry.ends_with(platform::kTrashRecordExtension)) {
      entry.remove_suffix(platform::kTrashRecordExtension.size());
    }
    struct stat status {};
    const bool entryStayed = files >= 0 && ::fstatat(files, std::string(entry).c_str(), &status,
                                                     AT_SYMLINK_NOFOLLOW) == 0;
    if (!entryStayed) names.push_back(std::move(name));
  }
  return names;
}

class Emptying {
 public:
  explicit Emptying(const CleanHooks& hooks) : hooks_(hooks) {}

  void empty(const platform::TrashFolder& trash) {
    auto opened = open_trash(trash);
    if (std::holds_alternative<std::monostate>(opened)) return;
    if (const auto* refusal = std::get_if<Refusal>(&opened)) {
      outcome_.failures.push_back(refusal->line + ": nothing in it was removed");
      keep(trash, refusal->code);
      return;
    }
    const auto failuresBefore = outcome_.failures.size();
    empty_opened(trash, std::get<OpenedTrash>(opened));
    if (outcome_.failures.size() > failuresBefore) keep(trash, "entriesLeft");
  }

  TrashEmptying take() { return std::move(outcome_); }

 private:
  void keep(const platform::TrashFolder& trash, std::string reason) {
    outcome_.keptTrashes.push_back(trash.folder.string());
    outcome_.keptReasons.push_back(std::move(reason));
  }

  void empty_opened(const platform::TrashFolder& trash, const OpenedTrash& opened) {
    CleanHooks hooks = hooks_;
    hooks.trusted = {trash.trusted};
    const auto clean = [&](const std::vector<std::string>& paths, bool entries) {
      if (paths.empty()) return;
      auto cleaned = clean_paths_with(paths, false, hooks);
      for (auto& line : cleaned.failures) outcome_.failures.push_back(std::move(line));
      if (!entries) return;
      outcome_.freedBytes += cleaned.freedBytes;
      for (auto& path : cleaned.removedPaths) outcome_.removedPaths.push_back(std::move(path));
    };
    // Entries before their records: a record without its entry is passed over by Trash
    // viewers, while an entry without its record would linger unseen.
    if (opened.parts[0].valid()) {
      clean(paths_in(trash.folder / "files", helpers::entry_names_at(opened.parts[0].get())), true);
    }
    if (opened.parts[1].valid())
      clean(paths_in(trash.folder / "info", orphaned_records(opened)), false);
    if (opened.parts[2].valid()) {
      clean(paths_in(trash.folder / "expunged", helpers::entry_names_at(opened.parts[2].get())),
            false);
    }
    struct stat status {};
    if (::fstatat(opened.folder.get(), "directorysizes", &status, AT_SYMLINK_NOFOLLOW) == 0) {
      clean({(trash.folder / "directorysizes").string()}, false);
    }
  }

  const CleanHooks& hooks_;
  TrashEmptying outcome_;
};

}  // namespace

TrashEmptying empty_trash_folders(const std::vector<platform::TrashFolder>& folders,
                                  const CleanHooks& hooks) {
  Emptying emptying(hooks);
  for (const auto& trash : folders) emptying.empty(trash);
  return emptying.take();
}

}  // namespace zt::cleaner
