#include <atomic>

#include "platform/linux/linux_system_reader.h"

namespace zt::platform {
namespace {

// Never destroyed: the core's worker threads may still read the machine while the process
// exits, after static objects are gone.
const SystemReader* const kMachineReader = new LinuxSystemReader;
std::atomic<const SystemReader*> gCurrent{kMachineReader};

}  // namespace

const SystemReader& system_reader() { return *gCurrent.load(); }

ScopedSystemReader::ScopedSystemReader(const SystemReader& replacement)
    : previous_(gCurrent.exchange(&replacement)) {}

ScopedSystemReader::~ScopedSystemReader() { gCurrent.store(previous_); }

}  // namespace zt::platform
