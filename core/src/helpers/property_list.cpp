#include "helpers/property_list.h"

#include <plist/plist.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>

namespace zt::helpers {
namespace {

// Seconds between 1970-01-01 and 2001-01-01, the epoch of property-list dates.
constexpr double kAppleEpochOffset = 978307200.0;

struct PlistNodeDeleter {
  void operator()(plist_t node) const { plist_free(node); }
};
using OwnedNode = std::unique_ptr<void, PlistNodeDeleter>;

PlistValue convert(plist_t node);

// Both forms store integers as 64-bit two's complement; negative values are the common case
// above INT64_MAX, so the bits are read as signed.
PlistValue convert_integer(plist_t node) {
  std::uint64_t raw = 0;
  plist_get_uint_val(node, &raw);
  return static_cast<std::int64_t>(raw);
}

PlistValue convert_string(plist_t node) {
  char* text = nullptr;
  plist_get_string_val(node, &text);
  std::string value = text != nullptr ? text : "";
  std::free(text);
  return value;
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
