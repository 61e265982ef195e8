// libFuzzer entry for the hosts file: any program with the right to write /etc/hosts (an ad
// blocker, a VPN client) leaves lines in it. Read and written back unedited, the file keeps
// its bytes.

#include <cstddef>
#include <cstdint>

#include "features/tools/models/hosts_file.h"
#include "support/fuzz_input.h"
#include "support/qt_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace tools = zt::app::tools;
  const zt::fuzz::FuzzInput input(data, size);
  const QString text = zt::fuzz::utf8(input.text());
  const tools::HostsText hosts = tools::parseHostsText(text);
  for (const auto& entry : hosts.entries) {
    static_cast<void>(entry.isSystemEntry());
    static_cast<void>(entry.toLine());
  }
  if (tools::serializeHosts(hosts.entries, hosts.lineBreak, hosts.finalLineBreak) != text) {
    zt::fuzz::fail("an unedited hosts file was written back changed");
  }
  return 0;
}
