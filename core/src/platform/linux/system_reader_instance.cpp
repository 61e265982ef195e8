#include <atomic>

#include "platform/linux/linux_system_reader.h"

namespace zt::platform {
namespace {

const LinuxSystemReader kMachineReader;
std::atomic<const SystemReader*> gCurrent{&kMachineReader};

}  // namespace

const SystemReader& system_reader() { return *gCurrent.load(); }

ScopedSystemReader::ScopedSystemReader(const SystemReader& replacement)
    : previous_(gCurrent.exchange(&replacement)) {}

ScopedSystemReader::~ScopedSystemReader() { gCurrent.store(previous_); }

}  // namespace zt::platform
