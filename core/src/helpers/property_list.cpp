#include "helpers/property_list.h"

#include <plist/plist.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string_view>

namespace zt::helpers {
namespace {

// Seconds between 1970-01-01 and 2001-01-01, the epoch of property-list dates.
constexpr double kAppleEpochOffset = 978307200.0;

struct PlistNodeDeleter {
  void operator()(plist_t node) const { plist_free(node); }
};
using OwnedNode = std::unique_ptr<void, PlistNodeDeleter>;

PlistValue convert(plist_t node);

// Whether a binary property list holds a text with a zero byte (a zero unit in UTF-16).
// libplist stops the process when it copies such a text out of a dictionary's key, so the list
// is refused before it is read; texts that overlap, which no writer makes, are refused too,
// which keeps this one pass. A damaged list is left to libplist, which refuses it itself.
bool binary_text_holds_zero(std::string_view content) {
  constexpr std::size_t kTrailerSize = 32;
  if (content.size() < 8 + kTrailerSize || !content.starts_with("bplist")) return false;
  const auto* bytes = reinterpret_cast<const unsigned char*>(content.data());
  const std::size_t trailer = content.size() - kTrailerSize;
  const auto number = [&](std::uint64_t at, std::size_t width) -> std::optional<std::uint64_t> {
    if (width == 0 || width > 8 || at > content.size() || width > content.size() - at) {
      return std::nullopt;
    }
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i) value = value << 8 | bytes[at + i];
    return value;
  };
  const std::size_t offsetWidth = bytes[trailer + 6];
  const auto count = number(trailer + 8, 8);
  const auto table = number(trailer + 24, 8);
  if (!count || !table || offsetWidth == 0 || offsetWidth > 8 || *table > trailer) return false;
  const std::uint64_t listed = std::min<std::uint64_t>(*count, (trailer - *table) / offsetWidth);
  std::uint64_t scanned = 0;
  for (std::uint64_t i = 0; i < listed; ++i) {
    const auto offset = number(*table + i * offsetWidth, offsetWidth);
    if (!offset || *offset >= trailer) continue;
    const int kind = bytes[*offset] >> 4;  // 5 ASCII, 6 UTF-16, 7 UTF-8
    if (kind < 5 || kind > 7) continue;
    std::uint64_t length = bytes[*offset] & 0x0F;
    std::uint64_t start = *offset + 1;
    if (length == 0x0F) {
      if (start >= trailer || (bytes[start] >> 4) != 1) continue;
      const std::size_t width = std::size_t{1} << (bytes[start] & 0x07);
      const auto extended = number(start + 1, width);
      if (!extended) continue;
      length = *extended;
      start += 1 + width;
    }
    const std::uint64_t unit = kind == 6 ? 2 : 1;
    if (start > trailer || length > (trailer - start) / unit) continue;
    scanned += length * unit;
    if (scanned > trailer) return true;
    for (std::uint64_t at = start; at < start + length * unit; at += unit) {
      if (bytes[at] == 0 && (unit == 1 || bytes[at + 1] == 0)) return true;
    }
  }
  return false;
}

// Both forms store integers as 64-bit two's complement; negative values are the common case
// above INT64_MAX, so the bits are read as signed.
PlistValue convert_integer(plist_t node) {
  std::uint64_t raw = 0;
  plist_get_uint_val(node, &raw);
  return static_cast<std::int64_t>(raw);
}

// By pointer: the copying call stops the process on a text holding a zero byte (libplist
// asserts that a copy has no zero byte). Such a text of the XML form ends at its zero byte, as
// a key does, since libplist keeps nothing of it past there.
PlistValue convert_string(plist_t node) {
  std::uint64_t length = 0;
  const char* text = plist_get_string_ptr(node, &length);
  return text != nullptr ? std::string(text, ::strnlen(text, length)) : std::string();
}

PlistValue convert_data(plist_t node) {
  char* bytes = nullptr;
  std::uint64_t length = 0;
  plist_get_data_val(node, &bytes, &length);
  PlistData value(bytes, bytes + length);
  std::free(bytes);
  return value;
}

PlistValue convert_date(plist_t node) {
  std::int32_t seconds = 0;
  std::int32_t micros = 0;
  plist_get_date_val(node, &seconds, &micros);
  return PlistDate{kAppleEpochOffset + seconds + micros / 1e6};
}

PlistValue convert_array(plist_t node) {
  PlistArray items;
  const auto count = plist_array_get_size(node);
  items.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    items.push_back(convert(plist_array_get_item(node, i)));
  }
  return items;
}

PlistValue convert_dict(plist_t node) {
  PlistDict entries;
  plist_dict_iter iter = nullptr;
  plist_dict_new_iter(node, &iter);
  while (iter != nullptr) {
    char* key = nullptr;
    plist_t value = nullptr;
    plist_dict_next_item(node, iter, &key, &value);
    if (key == nullptr) {
      break;
    }
    entries.emplace(key, convert(value));
    std::free(key);
  }
  std::free(iter);
  return entries;
}

PlistValue convert(plist_t node) {
  switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
      std::uint8_t value = 0;
      plist_get_bool_val(node, &value);
      return value != 0;
    }
    case PLIST_UINT:
      return convert_integer(node);
    case PLIST_UID: {
      std::uint64_t value = 0;
      plist_get_uid_val(node, &value);
      return static_cast<std::int64_t>(value);
    }
    case PLIST_REAL: {
      double value = 0;
      plist_get_real_val(node, &value);
      return value;
    }
    case PLIST_STRING:
      return convert_string(node);
    case PLIST_DATA:
      return convert_data(node);
    case PLIST_DATE:
      return convert_date(node);
    case PLIST_ARRAY:
      return convert_array(node);
    case PLIST_DICT:
      return convert_dict(node);
    default:
      return PlistValue{};
  }
}

}  // namespace

std::optional<bool> PlistValue::boolean() const {
  if (const auto* value = std::get_if<bool>(&storage_)) return *value;
  return std::nullopt;
}

std::optional<std::int64_t> PlistValue::integer() const {
  if (const auto* value = std::get_if<std::int64_t>(&storage_)) return *value;
  return std::nullopt;
}

std::optional<double> PlistValue::real() const {
  if (const auto* value = std::get_if<double>(&storage_)) return *value;
  if (const auto* value = std::get_if<std::int64_t>(&storage_)) return static_cast<double>(*value);
  return std::nullopt;
}

std::optional<PlistDate> PlistValue::date() const {
  if (const auto* value = std::get_if<PlistDate>(&storage_)) return *value;
  return std::nullopt;
}

const PlistValue* PlistValue::find(std::string_view key) const {
  const auto* entries = dict();
  if (entries == nullptr) return nullptr;
  const auto found = entries->find(key);
  return found == entries->end() ? nullptr : &found->second;
}

std::optional<std::string> PlistValue::string_at(std::string_view key) const {
  const auto* value = find(key);
  if (value == nullptr || value->string() == nullptr) return std::nullopt;
  return *value->string();
}

PlistResult parse_property_list(std::string_view content) {
  if (content.size() > std::numeric_limits<std::uint32_t>::max()) {
    return PlistError{"property list too large"};
  }
  if (binary_text_holds_zero(content)) {
    return PlistError{"a text of the property list holds a zero byte"};
  }
  plist_t root = nullptr;
  plist_from_memory(content.data(), static_cast<std::uint32_t>(content.size()), &root);
  OwnedNode owned(root);
  if (root == nullptr) {
    return PlistError{"not a valid property list"};
  }
  return convert(root);
}

PlistResult read_property_list_file(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    return PlistError{"cannot open " + path.string()};
  }
  std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) {
    return PlistError{"cannot read " + path.string()};
  }
  return parse_property_list(content);
}

}  // namespace zt::helpers
