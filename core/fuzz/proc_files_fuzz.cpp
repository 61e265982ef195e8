// libFuzzer entry for the /proc files the monitor reads: the kernel writes them, but a
// process names itself (its comm and command line reach stat and status) and a mount point
// is any path a user may mount on. The first byte picks the file; a seed holding two texts
// (stat and cpuinfo, stat and status) separates them with the part separator.

#include <cstddef>
#include <cstdint>

#include "platform/linux/linux_system_reader.h"
#include "platform/mount_table.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace platform = zt::platform;
  zt::fuzz::FuzzInput input(data, size);
  switch (input.take_choice(7)) {
    case 0: {
      const auto texts = input.parts(2);
      static_cast<void>(
          platform::parse_proc_stat_processors(texts[0], texts.size() > 1 ? texts[1] : ""));
      break;
    }
    case 1:
      static_cast<void>(platform::parse_meminfo(input.text()));
      break;
    case 2:
      static_cast<void>(platform::parse_net_dev(input.text()));
      break;
    case 3: {
      const auto texts = input.parts(2);
      static_cast<void>(platform::parse_process_stat(texts[0], texts.size() > 1 ? texts[1] : ""));
      break;
    }
    case 4:
      static_cast<void>(platform::vm_rss_bytes(input.text()));
      break;
    case 5:
      static_cast<void>(platform::statm_resident_bytes(input.text(), 4096));
      break;
    default:
      static_cast<void>(platform::parse_mount_info(input.text()));
      break;
  }
  return 0;
}
