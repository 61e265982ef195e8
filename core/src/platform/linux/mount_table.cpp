#include "platform/mount_table.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <charconv>
#include <fstream>
#include <sstream>

namespace zt::platform {
namespace {

namespace fs = std::filesystem;

// Mount points escape blanks, tabs, new lines and backslashes as \ooo.
std::string unescape_mount_point(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 3 < text.size()) {
      const auto octal = text.substr(i + 1, 3);
      if (octal.find_first_not_of("01234567") == std::string_view::npos) {
        out.push_back(
            static_cast<char>((octal[0] - '0') * 64 + (octal[1] - '0') * 8 + (octal[2] - '0')));
        i += 3;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

std::vector<std::string_view> fields_of(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t pos = 0;
  while (pos < line.size()) {
    const auto start = line.find_first_not_of(' ', pos);
    if (start == std::string_view::npos) break;
    const auto end = line.find(' ', start);
    fields.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
    pos = end == std::string_view::npos ? line.size() : end;
  }
  return fields;
}

template <class Number>
std::optional<Number> number_of(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "major:minor"
std::optional<dev_t> device_of(std::string_view text) {
  const auto colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const auto major = number_of<unsigned>(text.substr(0, colon));
  const auto minor = number_of<unsigned>(text.substr(colon + 1));
  if (!major || !minor) return std::nullopt;
  return makedev(*major, *minor);
}

bool is_below_or_at(const fs::path& path, const fs::path& top) {
  auto inner = path.begin();
  for (auto part = top.begin(); part != top.end(); ++part, ++inner) {
    if (part->empty()) continue;  // the empty last part of a top ending in "/"
    if (inner == path.end() || *inner != *part) return false;
  }
  return true;
}

// The mount ids the kernel gives through statx(2); older kernels give none, and then the
// mount is the one of the folder's device with the longest top above the folder (the last
// listed of equal tops: it hides the others).
class SystemMountTable final : public MountTable {
 public:
  std::optional<std::uint64_t> mount_of(int folderFd, const fs::path& folder) const override {
    struct statx status {};
    if (::statx(folderFd, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW, STATX_MNT_ID, &status) != 0) {
      return std::nullopt;
    }
    if ((status.stx_mask & STATX_MNT_ID) != 0) return status.stx_mnt_id;
    const auto device = makedev(status.stx_dev_major, status.stx_dev_minor);
    std::optional<std::uint64_t> found;
    std::size_t longest = 0;
    for (const auto& entry : read_mount_info()) {
      if (entry.device != device || !is_below_or_at(folder, entry.mountPoint)) continue;
      if (entry.mountPoint.size() >= longest) {
        longest = entry.mountPoint.size();
        found = entry.id;
      }
    }
    return found;
  }

  std::optional<fs::path> top_of(std::uint64_t mountId) const override {
    for (const auto& entry : read_mount_info()) {
      if (entry.id == mountId) return fs::path(entry.mountPoint);
    }
    return std::nullopt;
  }

  std::vector<fs::path> tops() const override {
    std::vector<fs::path> found;
    for (const auto& entry : read_mount_info()) {
      if (entry.type != "autofs") found.emplace_back(entry.mountPoint);
    }
    return found;
  }
};

}  // namespace

// id parent major:minor root mount-point options [optional...] - type source super-options
std::vector<MountEntry> parse_mount_info(std::string_view text) {
  std::vector<MountEntry> entries;
  std::size_t pos = 0;
  while (pos < text.size()) {
    auto end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const auto fields = fields_of(text.substr(pos, end - pos));
    pos = end + 1;
    if (fields.size() < 7) continue;
    const auto id = number_of<std::uint64_t>(fields[0]);
    const auto device = device_of(fields[2]);
    if (!id || !device) continue;
    std::string type;
    for (std::size_t i = 6; i + 1 < fields.size(); ++i) {
      if (fields[i] == "-") {
        type = fields[i + 1];
        break;
      }
    }
    entries.push_back(MountEntry{*id, *device, unescape_mount_point(fields[4]), std::move(type)});
  }
  return entries;
}

std::vector<MountEntry> read_mount_info() {
  std::ifstream in("/proc/self/mountinfo");
  std::stringstream text;
  text << in.rdbuf();
  return parse_mount_info(text.str());
}

const MountTable& system_mount_table() {
  static const SystemMountTable table;
  return table;
}

}  // namespace zt::platform
