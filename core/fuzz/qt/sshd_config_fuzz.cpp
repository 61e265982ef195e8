// libFuzzer entry for the SSH server's settings as the security audit reads them: the main
// file, the files its Include lines name (wildcards included) and its Match blocks. The
// input's parts become the main file and three files it may include, in a fixture tree.

#include <cstddef>
#include <cstdint>

#include "features/security/services/sshd_config_text.h"
#include "support/fuzz_input.h"
#include "support/qt_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const zt::fuzz::ScratchFolder scratch;
  const zt::fuzz::FuzzInput input(data, size);
  scratch.clear();
  static constexpr const char* kFiles[] = {"etc/ssh/sshd_config", "etc/ssh/sshd_config.d/10-a.conf",
                                           "etc/ssh/sshd_config.d/20-b.conf", "etc/ssh/extra.conf"};
  const auto parts = input.parts(std::size(kFiles));
  for (std::size_t i = 0; i < parts.size(); ++i) scratch.write(kFiles[i], parts[i]);
  const zt::app::security::SystemFiles files(QString::fromStdString(scratch.root().string()));
  static_cast<void>(
      zt::app::security::sshdConfigText(files, QStringLiteral("/etc/ssh/sshd_config")));
  return 0;
}
