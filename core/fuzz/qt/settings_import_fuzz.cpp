// libFuzzer entry for the settings import: the file is whatever the user picks, maybe one
// someone sent. Every value the import accepts passes the rule the settings panels keep.

#include <cstddef>
#include <cstdint>
#include <variant>

#include "features/settings/models/settings_import.h"
#include "support/fuzz_input.h"
#include "support/qt_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace settings = zt::app::settings;
  const zt::fuzz::FuzzInput input(data, size);
  const auto read = settings::readSettingsImport(zt::fuzz::bytes(input.text()));
  if (const auto* import = std::get_if<settings::SettingsImport>(&read)) {
    for (const auto& [key, value] : import->values) {
      if (!settings::settingAccepted(key, value))
        zt::fuzz::fail("an imported value breaks its rule");
    }
    static_cast<void>(import->launchAtLogin());
  }
  return 0;
}
