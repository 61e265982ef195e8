// libFuzzer entry for property lists, XML and binary: bundles, launch agents and printed
// entitlements are files and answers that other programs write.

#include <cstddef>
#include <cstdint>

#include "helpers/property_list.h"
#include "support/fuzz_input.h"

namespace {

// Visits every node, as the readers of a list do.
void visit(const zt::helpers::PlistValue& value, int depth) {
  if (depth > 64) return;
  static_cast<void>(value.boolean());
  static_cast<void>(value.integer());
  static_cast<void>(value.real());
  static_cast<void>(value.date());
  if (const auto* array = value.array()) {
    for (const auto& item : *array) visit(item, depth + 1);
  }
  if (const auto* dict = value.dict()) {
    for (const auto& [key, item] : *dict) visit(item, depth + 1);
    static_cast<void>(value.string_at("CFBundleIdentifier"));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const zt::fuzz::FuzzInput input(data, size);
  const auto result = zt::helpers::parse_property_list(input.text());
  if (result) visit(result.value(), 0);
  return 0;
}
