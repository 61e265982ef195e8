// libFuzzer entry for the quarantine's ".meta" records: files in the data folder, which any
// program of the user's can change. A record read is written and read back the same.

#include <cstddef>
#include <cstdint>

#include "features/security/models/quarantined_file.h"
#include "support/fuzz_input.h"
#include "support/qt_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace security = zt::app::security;
  const zt::fuzz::FuzzInput input(data, size);
  const auto record = security::parseQuarantineRecord(zt::fuzz::bytes(input.text()));
  if (!record) return 0;
  const auto again = security::parseQuarantineRecord(security::quarantineRecordJson(*record));
  if (again != record) zt::fuzz::fail("a record written and read back changed");
  static_cast<void>(security::quarantinedName(record->quarantinedAt, record->originalPath));
  return 0;
}
