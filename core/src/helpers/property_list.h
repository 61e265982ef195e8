#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "helpers/result.h"

namespace zt::helpers {

class PlistValue;
using PlistDict = std::map<std::string, PlistValue, std::less<>>;
using PlistArray = std::vector<PlistValue>;
using PlistData = std::vector<std::uint8_t>;

// A date of a property list: seconds since 1970-01-01 UTC, with fractions.
struct PlistDate {
  double secondsSinceEpoch = 0;
  bool operator==(const PlistDate&) const = default;
};

// One node of a property-list tree.
class PlistValue {
 public:
  using Storage = std::variant<std::monostate, bool, std::int64_t, double, std::string, PlistDate,
                               PlistData, PlistArray, PlistDict>;

  PlistValue() = default;
  template <class T>
  requires(!std::is_same_v<std::decay_t<T>, PlistValue> && std::is_constructible_v<Storage, T>)
      PlistValue(T&& value)
      : storage_(std::forward<T>(value)) {}  // NOLINT: implicit by design

  const Storage& storage() const { return storage_; }

  const PlistDict* dict() const { return std::get_if<PlistDict>(&storage_); }
  const PlistArray* array() const { return std::get_if<PlistArray>(&storage_); }
  const std::string* string() const { return std::get_if<std::string>(&storage_); }
  const PlistData* data() const { return std::get_if<PlistData>(&storage_); }
  std::optional<bool> boolean() const;
  std::optional<std::int64_t> integer() const;
  std::optional<double> real() const;  // reals and integers
  std::optional<PlistDate> date() const;

  // The value under `key` of a dictionary, or null when this is no dictionary or lacks it.
  const PlistValue* find(std::string_view key) const;
  // A text under `key`, or nothing.
  std::optional<std::string> string_at(std::string_view key) const;

 private:
  Storage storage_;
};

struct PlistError {
  std::string message;
};

using PlistResult = Result<PlistValue, PlistError>;

// Reads a property-list file in the binary or the XML form (told apart by its first bytes).
PlistResult read_property_list_file(const std::filesystem::path& path);

// Parses property-list content held in memory (XML text such as printed entitlements, or the
// binary form).
PlistResult parse_property_list(std::string_view content);

}  // namespace zt::helpers
