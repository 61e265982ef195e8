#include "files/parallel_walk.h"

#include <dirent.h>
#include <unistd.h>

#include <cstring>

#include "files/pseudo_file_systems.h"

namespace zt::files {
namespace {

constexpr std::size_t kListingBufferSize = 64 * 1024;

}  // namespace

FolderListing::FolderListing(int fd) : fd_(fd), buffer_(new char[kListingBufferSize]) {}

bool FolderListing::next(std::string_view& name, unsigned char& type) {
  while (true) {
    if (offset_ >= filled_) {
      const ssize_t n = ::getdents64(fd_, buffer_.get(), kListingBufferSize);
      if (n < 0) broken_ = true;
      if (n <= 0) return false;
      filled_ = static_cast<std::size_t>(n);
      offset_ = 0;
    }
    const auto* entry = reinterpret_cast<const struct dirent64*>(buffer_.get() + offset_);
    offset_ += entry->d_reclen;
    name = std::string_view(entry->d_name);
    if (name == "." || name == "..") continue;
    type = entry->d_type;
    return true;
  }
}

std::optional<EntryKind> listed_kind(int folderFd, const char* name, unsigned char type) {
  switch (type) {
    case DT_REG:
      return EntryKind::Regular;
    case DT_DIR:
      return EntryKind::Directory;
    case DT_LNK:
      return EntryKind::Symlink;
    case DT_UNKNOWN:
      break;
    default:
      return EntryKind::Other;
  }
  struct stat status {};
  if (::fstatat(folderFd, name, &status, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
  if (S_ISREG(status.st_mode)) return EntryKind::Regular;
  if (S_ISDIR(status.st_mode)) return EntryKind::Directory;
  if (S_ISLNK(status.st_mode)) return EntryKind::Symlink;
  return EntryKind::Other;
}

HeldFolder::HeldFolder(helpers::UniqueFd fd, std::atomic<std::size_t>& held)
    : fd_(std::move(fd)), held_(held) {}

HeldFolder::~HeldFolder() { held_.fetch_sub(1); }

helpers::UniqueFd open_sub_folder(const HeldFolder* parent, const std::string& name,
                                  const std::string& path) {
  constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
  if (parent != nullptr) return helpers::UniqueFd(::openat(parent->get(), name.c_str(), kFlags));
  return helpers::UniqueFd(::open(path.c_str(), kFlags));
}

bool is_left_out_folder(int fd, const PseudoFileSystems* pseudo, bool isRoot, dev_t parentDevice,
                        dev_t& device) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return true;
  device = status.st_dev;
  return is_pseudo_folder(fd, device, pseudo, isRoot, parentDevice);
}

bool is_pseudo_folder(int fd, dev_t device, const PseudoFileSystems* pseudo, bool isRoot,
                      dev_t parentDevice) {
  return pseudo != nullptr && (isRoot || device != parentDevice) && pseudo->contains(fd, device);
}

std::optional<OpenedFolder> opened_folder_status(int fd) {
  struct stat status {};
  // Looking up "." in the folder is what can_enter asks; its answer is the folder's status.
  if (::fstatat(fd, ".", &status, 0) == 0) return OpenedFolder{status.st_dev, true};
  if (::fstat(fd, &status) == 0) return OpenedFolder{status.st_dev, false};
  return std::nullopt;
}

std::shared_ptr<const PseudoFileSystems> pseudo_file_systems_for(const WalkOptions& options) {
  if (!options.skipPseudoFileSystems) return nullptr;
  return options.pseudoFileSystems ? options.pseudoFileSystems
                                   : std::make_shared<const PseudoFileSystems>();
}

}  // namespace zt::files
