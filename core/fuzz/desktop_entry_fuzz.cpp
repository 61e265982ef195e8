// libFuzzer entry for desktop entries: any package, and any user, can drop one where the
// launcher scans read them, and an Exec line decides the program a launch names.

#include <cstddef>
#include <cstdint>

#include "desktop_entry/desktop_entry.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const zt::fuzz::FuzzInput input(data, size);
  const auto entry = zt::helpers::DesktopEntry::parse(input.text());
  static_cast<void>(entry.value("Name"));
  static_cast<void>(entry.flag("NoDisplay"));
  if (const auto exec = entry.value("Exec")) {
    static_cast<void>(zt::helpers::launched_program(zt::helpers::exec_words(*exec)));
  }
  static_cast<void>(zt::helpers::launched_program(zt::helpers::exec_words(input.text())));
  return 0;
}
