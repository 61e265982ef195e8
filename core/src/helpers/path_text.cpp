#include "helpers/path_text.h"

namespace zt::core {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Length of the valid sequence starting at `at`, or the length of its maximal invalid
// subpart (at least 1) as a negative number.
int sequence_length(std::string_view bytes, std::size_t at) {
  const auto lead = static_cast<unsigned char>(bytes[at]);
  if (lead < 0x80) {
    return 1;
  }
  int length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return -1;
  }
  for (int i = 1; i < length; ++i) {
    if (at + static_cast<std::size_t>(i) >= bytes.size()) {
      return -i;
    }
    const auto byte = static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    const bool inRange = i == 1 ? (byte >= low && byte <= high) : is_continuation(byte);
    if (!inRange) {
      return -i;
    }
  }
  return length;
}

}  // namespace

std::string lossy_utf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t at = 0;
  while (at < bytes.size()) {
    const int length = sequence_length(bytes, at);
    if (length > 0) {
      out.append(bytes.substr(at, static_cast<std::size_t>(length)));
      at += static_cast<std::size_t>(length);
    } else {
      out.append(kReplacement);
      at += static_cast<std::size_t>(-length);
    }
  }
  return out;
}

std::string path_text(const std::filesystem::path& path) { return lossy_utf8(path.native()); }

std::vector<std::string> path_texts(const std::vector<std::filesystem::path>& paths) {
  std::vector<std::string> out;
  out.reserve(paths.size());
  for (const auto& path : paths) {
    out.push_back(path_text(path));
  }
  return out;
}

std::vector<std::pair<std::string, std::uint64_t>> sized_path_texts(
    const std::vector<std::pair<std::filesystem::path, std::uint64_t>>& paths) {
  std::vector<std::pair<std::string, std::uint64_t>> out;
  out.reserve(paths.size());
  for (const auto& [path, size] : paths) {
    out.emplace_back(path_text(path), size);
  }
  return out;
}

}  // namespace zt::core
