#include "bridge/utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace zt::bridge {
namespace {

struct Sequence {
  std::size_t length;  // bytes to consume (at least 1)
  bool valid;          // false: those bytes are one maximal ill-formed part
};

Sequence read_sequence(std::string_view bytes, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
  const std::uint8_t lead = byte(at);
  if (lead < 0x80) return {1, true};
  std::size_t length = 0;
  std::uint8_t low = 0x80;
  std::uint8_t high = 0xBF;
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
    return {1, false};
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (at + i >= bytes.size()) return {i, false};
    const std::uint8_t next = byte(at + i);
    const std::uint8_t min = i == 1 ? low : 0x80;
    const std::uint8_t max = i == 1 ? high : 0xBF;
    if (next < min || next > max) return {i, false};
  }
  return {length, true};
}

// Appends the well-formed sequences of `bytes` and `ill_formed(part)` for each ill-formed one.
template <class IllFormed>
std::string rewrite(std::string_view bytes, IllFormed&& ill_formed) {
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t at = 0; at < bytes.size();) {
    const Sequence sequence = read_sequence(bytes, at);
    const std::string_view part = bytes.substr(at, sequence.length);
    if (sequence.valid) {
      text.append(part);
    } else {
      ill_formed(text, part);
    }
    at += sequence.length;
  }
  return text;
}

// How many bytes from `at` on are ASCII, read eight at a time: most names and texts are.
std::size_t ascii_run(std::string_view bytes, std::size_t at) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  const std::size_t start = at;
  while (at + 8 <= bytes.size()) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes.data() + at, 8);
    if ((word & kHighBits) != 0) break;
    at += 8;
  }
  while (at < bytes.size() && static_cast<std::uint8_t>(bytes[at]) < 0x80) ++at;
  return at - start;
}

}  // namespace

bool is_valid_utf8(std::string_view bytes) {
  for (std::size_t at = ascii_run(bytes, 0); at < bytes.size(); at += ascii_run(bytes, at)) {
    const Sequence sequence = read_sequence(bytes, at);
    if (!sequence.valid) return false;
    at += sequence.length;
  }
  return true;
}

std::string to_lossy_utf8(std::string_view bytes) {
  return rewrite(bytes, [](std::string& text, std::string_view) { text += "\xEF\xBF\xBD"; });
}

bool escapes_to_itself(std::string_view bytes) {
  return (bytes.empty() || std::memchr(bytes.data(), '\\', bytes.size()) == nullptr) &&
         is_valid_utf8(bytes);
}

std::string to_escaped_utf8(std::string_view bytes) {
  if (escapes_to_itself(bytes)) return std::string(bytes);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t at = 0; at < bytes.size();) {
    const Sequence sequence = read_sequence(bytes, at);
    const std::string_view part = bytes.substr(at, sequence.length);
    if (!sequence.valid) {
      for (const char c : part) {
        const auto byte = static_cast<unsigned char>(c);
        text += "\\x";
        text += kHex[byte >> 4];
        text += kHex[byte & 0x0F];
      }
    } else if (part == "\\") {
      text += "\\\\";
    } else {
      text.append(part);
    }
    at += sequence.length;
  }
  return text;
}

std::optional<std::string> from_escaped_utf8(std::string_view text) {
  const auto hex_value = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '\\') {
      bytes += text[at];
    } else if (at + 1 < text.size() && text[at + 1] == '\\') {
      bytes += '\\';
      at += 1;
    } else if (at + 3 < text.size() && text[at + 1] == 'x' && hex_value(text[at + 2]) >= 0 &&
               hex_value(text[at + 3]) >= 0) {
      bytes += static_cast<char>(hex_value(text[at + 2]) * 16 + hex_value(text[at + 3]));
      at += 3;
    } else {
      return std::nullopt;
    }
  }
  // One text per name: an escape of a byte that needs none (\x41, or the bytes of a
  // well-formed character) would give a second text for the same name.
  if (to_escaped_utf8(bytes) != text) return std::nullopt;
  return bytes;
}

}  // namespace zt::bridge
