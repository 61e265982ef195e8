#include <unistd.h>

#include <array>
#include <cstdio>
#include <ctime>

#include "files/file_reading.h"
#include "helpers/home_folders.h"
#include "platform/linux/freedesktop_trash.h"

namespace zt::platform {
namespace {

// Tries of suffixes before giving up: with 32 random bits each, even millions of entries of
// one name leave every try all but certainly free, so a run this long means the folder
// refuses new names.
constexpr int kSuffixTries = 64;

// At most the first `size` bytes of a name, without a UTF-8 character cut in two.
std::string_view cut_name(std::string_view name, std::size_t size) {
  if (name.size() <= size) return name;
  auto end = size;
  for (int back = 0; back < 3 && end > 0; ++back) {
    if ((static_cast<unsigned char>(name[end]) & 0xC0) != 0x80) break;
    --end;
  }
  return name.substr(0, end);
}

}  // namespace

std::string random_trash_suffix() {
  std::array<unsigned char, 4> random{};
  if (::getentropy(random.data(), random.size()) != 0) return {};
  return files::hex_text(random);
}

std::optional<std::string> choose_trash_name(
    std::string_view name, std::size_t nameMax,
    const std::function<NameClaim(const std::string&)>& claim,
    const FreedesktopTrash::SuffixSource& suffixes) {
  if (nameMax <= kTrashRecordExtension.size()) return std::nullopt;
  const auto room = nameMax - kTrashRecordExtension.size();
  std::string candidate(cut_name(name, room));
  for (int suffixed = 0; !candidate.empty(); ++suffixed) {
    switch (claim(candidate)) {
      case NameClaim::Claimed:
        return candidate;
      case NameClaim::Failed:
        return std::nullopt;
      case NameClaim::Taken:
        break;
    }
    const auto suffix = suffixed < kSuffixTries ? suffixes() : std::string();
    if (suffix.empty() || suffix.size() + 1 >= room) return std::nullopt;
    candidate = std::string(cut_name(name, room - suffix.size() - 1)) + "." + suffix;
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> home_trash_folder() {
  auto data = helpers::xdg_base_dir("XDG_DATA_HOME", ".local/share");
  if (data) *data /= "Trash";
  return data;
}

std::string trash_info_text(std::string_view recordedPath, std::time_t deletedAt) {
  std::tm local{};
  ::localtime_r(&deletedAt, &local);
  char date[32];
  std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
  return "[Trash Info]\nPath=" + percent_encode_path(recordedPath) + "\nDeletionDate=" + date +
         "\n";
}

std::string percent_encode_path(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                            (byte >= '0' && byte <= '9') || c == '-' || c == '_' || c == '.' ||
                            c == '~' || c == '/';
    if (unreserved) {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    }
  }
  return out;
}

}  // namespace zt::platform
