// libFuzzer entry for lsblk's JSON listings and the mount table beside them: labels, models
// and mount points are whatever a disk's maker or its user wrote on it. The first byte picks
// the reader: the host's disks and volumes, one device's entry, or the drive-health tool's
// disks.

#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "disks/lsblk_disks.h"
#include "features/tools/models/smart_drive.h"
#include "support/fuzz_input.h"
#include "support/qt_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zt::fuzz::FuzzInput input(data, size);
  switch (input.take_choice(3)) {
    case 0: {
      const auto texts = input.parts(2);
      const auto mounts =
          zt::host::parseMountInfo(zt::fuzz::bytes(texts.size() > 1 ? texts[1] : ""));
      static_cast<void>(zt::host::mountedType(mounts, QStringLiteral("/")));
      const zt::host::UsageReader usage = [](const QString&) {
        return std::optional<zt::host::VolumeUsage>(zt::host::VolumeUsage{100, 40, 60});
      };
      static_cast<void>(zt::host::parseLsblkDisks(zt::fuzz::bytes(texts[0]), usage, mounts));
      break;
    }
    case 1:
      static_cast<void>(zt::host::parseLsblkDeviceInfo(zt::fuzz::bytes(input.text())));
      break;
    default:
      try {
        static_cast<void>(zt::app::tools::parseLsblkDrives(zt::fuzz::utf8(input.text())));
      } catch (const std::runtime_error&) {
      }
      break;
  }
  return 0;
}
